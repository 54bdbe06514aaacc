#pragma once

namespace Vantor::Generic {

// IObserver<> marks an observer; IObserver<T> receives messages of type T. An observer of several types
// derives from several IObserver<T> and is still one IObserver<>.
template <class T = void> class IObserver;

template <> class IObserver<void> {
public:
    virtual ~IObserver() = default;
};

template <class T> class IObserver : public virtual IObserver<> {
public:
    virtual void ReceiveMessage(const T& ev) = 0;
};

} // namespace Vantor::Generic
