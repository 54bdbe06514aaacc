#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class AudioClip;
class Component;
class Node;
class Sprite;
class Texture;
struct TemplateData;

// A node description that can be instantiated ("template" in scene files).
struct Template {
    std::string name;
    std::shared_ptr<const TemplateData> data;
    explicit operator bool() const { return data != nullptr; }
};

// Names of an enumeration's values in order, for scene files: specialise with
// `static constexpr std::array<std::string_view, N> names{...};`. Values are then written by name.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

// What a required reference holds: something, nothing, or a component that went inert for lack of its own
// required references (see Required()).
enum class RefState { Set, Missing, Inert };

// A plain record whose fields are listed by `void VisitFields(FieldVisitor&)`.
template <class T>
concept FieldRecord = requires(T& t, class FieldVisitor& v) {
    t.VisitFields(v);
};

// One walk over a component's or record's authored fields, in declaration order. Loading, copying,
// instantiating and dumping are visitors; components list their fields with platform::Field().
class FieldVisitor {
public:
    struct RecordRef {
        virtual ~RecordRef() = default;
        virtual void VisitFields(FieldVisitor& visitor) = 0;
        virtual std::string_view TypeLabel() const = 0; // the record's type, as the compiler names it
    };
    struct ListRef {
        virtual ~ListRef() = default;
        virtual std::size_t Size() const = 0;
        virtual void Resize(std::size_t size) = 0;
        virtual void VisitElement(FieldVisitor& visitor, std::size_t index) = 0;
    };
    // Accepts a component for a typed reference and gives it back as the reference's own type.
    struct ComponentRef {
        virtual ~ComponentRef() = default;
        virtual Component* Get() const = 0;
        virtual bool Set(Component* component) = 0; // false when the component is not of the right type
        virtual std::string_view TypeLabel() const = 0;
    };

    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vector2& value) = 0;
    virtual void Visit(std::string_view name, Vector3& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, Node*& value) = 0;
    virtual void Visit(std::string_view name, ComponentRef& value) = 0;
    virtual void Visit(std::string_view name, Template& value) = 0;
    virtual void Visit(std::string_view name, std::shared_ptr<Sprite>& value) = 0;
    virtual void Visit(std::string_view name, std::shared_ptr<Texture>& value) = 0;
    virtual void Visit(std::string_view name, std::shared_ptr<AudioClip>& value) = 0;
    virtual void VisitEnum(std::string_view name, int& value, std::span<const std::string_view> names) = 0;
    virtual void VisitRecord(std::string_view name, RecordRef& record) = 0;
    virtual void VisitList(std::string_view name, ListRef& list) = 0;
    // Comes just before a required field is listed, with what it holds; only the reference check needs it.
    virtual void Require(std::string_view name, RefState state) {
        (void)name;
        (void)state;
    }
    // A string naming an object (see ObjectName()); every visitor but the scene reader's takes it as a
    // string.
    virtual void VisitObjectName(std::string_view name, std::string& value) { Visit(name, value); }
};

// A visitor that looks at only some fields: every plain field it does not override is passed over, and
// it says itself how it walks records and lists.
class PassingFieldVisitor : public FieldVisitor {
public:
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vector2&) override {}
    void Visit(std::string_view, Vector3&) override {}
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, Node*&) override {}
    void Visit(std::string_view, ComponentRef&) override {}
    void Visit(std::string_view, Template&) override {}
    void Visit(std::string_view, std::shared_ptr<Sprite>&) override {}
    void Visit(std::string_view, std::shared_ptr<Texture>&) override {}
    void Visit(std::string_view, std::shared_ptr<AudioClip>&) override {}
    void VisitEnum(std::string_view, int&, std::span<const std::string_view>) override {}
};

template <class T> void Field(FieldVisitor& visitor, std::string_view name, T& value);

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct TypedComponentRef final : FieldVisitor::ComponentRef {
    T*& ref;
    explicit TypedComponentRef(T*& r) : ref(r) {}
    Component* Get() const override { return ref != nullptr ? dynamic_cast<Component*>(ref) : nullptr; }
    bool Set(Component* component) override {
        T* typed = component != nullptr ? dynamic_cast<T*>(component) : nullptr;
        if (component != nullptr && typed == nullptr) {
            return false;
        }
        ref = typed;
        return true;
    }
    std::string_view TypeLabel() const override { return typeid(T).name(); }
};

template <FieldRecord T> struct TypedRecordRef final : FieldVisitor::RecordRef {
    T& record;
    explicit TypedRecordRef(T& r) : record(r) {}
    void VisitFields(FieldVisitor& visitor) override { record.VisitFields(visitor); }
    std::string_view TypeLabel() const override { return typeid(T).name(); }
};

template <class T> struct TypedListRef final : FieldVisitor::ListRef {
    std::vector<T>& list;
    explicit TypedListRef(std::vector<T>& l) : list(l) {}
    std::size_t Size() const override { return list.size(); }
    void Resize(std::size_t size) override { list.resize(size); }
    void VisitElement(FieldVisitor& visitor, std::size_t index) override {
        if constexpr (std::is_same_v<T, bool>) {
            bool element = list[index];
            Field(visitor, "", element);
            list[index] = element;
        } else {
            Field(visitor, "", list[index]);
        }
    }
};

template <class T> RefState StateOf(T* const& ref) {
    if (ref == nullptr) {
        return RefState::Missing;
    }
    if constexpr (std::is_same_v<T, Node>) {
        return RefState::Set;
    } else {
        const auto* component = dynamic_cast<const Component*>(ref);
        return component != nullptr && component->IsInert() ? RefState::Inert : RefState::Set;
    }
}
inline RefState StateOf(const Template& ref) {
    return ref ? RefState::Set : RefState::Missing;
}
template <class R> RefState StateOf(const std::shared_ptr<R>& ref) {
    return ref != nullptr ? RefState::Set : RefState::Missing;
}
// A list is missing when an element is; it is inert when an element is.
template <class T> RefState StateOf(const std::vector<T>& list) {
    RefState state = RefState::Set;
    for (const T& element : list) {
        const RefState own = StateOf(element);
        if (own == RefState::Missing) {
            return own;
        }
        if (own == RefState::Inert) {
            state = own;
        }
    }
    return state;
}

} // namespace detail

// Lists one field with the visitor, whatever its type: numbers, strings, vectors, colours, enumerations,
// node, component and resource references, templates, nested records and lists of any of these.
template <class T> void Field(FieldVisitor& visitor, std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int raw = static_cast<int>(value);
        if constexpr (NamedEnum<T>) {
            visitor.VisitEnum(name, raw, EnumNames<T>::names);
        } else {
            visitor.VisitEnum(name, raw, {});
        }
        value = static_cast<T>(raw);
    } else if constexpr (std::is_pointer_v<T> && !std::is_same_v<T, Node*>) {
        detail::TypedComponentRef<std::remove_pointer_t<T>> ref(value);
        visitor.Visit(name, ref);
    } else if constexpr (detail::IsVector<T>::value) {
        detail::TypedListRef<typename T::value_type> ref(value);
        visitor.VisitList(name, ref);
    } else if constexpr (FieldRecord<T>) {
        detail::TypedRecordRef<T> ref(value);
        visitor.VisitRecord(name, ref);
    } else {
        visitor.Visit(name, value);
    }
}

// Lists a reference field the component cannot work without: a node, component, template or resource, or a
// list of them whose every element must be set. When the scene or copy that holds the component is made,
// one that is empty leaves the component inert, with one error line naming its node and the field; one
// that names an inert component leaves it inert silently. An inert component gets no hook and typed
// lookups pass over it. Optional references are listed with Field() and checked where they are used.
template <class T> void Required(FieldVisitor& visitor, std::string_view name, T& value) {
    visitor.Require(name, detail::StateOf(value));
    Field(visitor, name, value);
}

// Lists a string that names an object, such as the sender of an event. A scene or template file may write
// "." for the object the component belongs to (Component::IsObjectRoot); the scene reader puts that object's
// name in its place when the file's nodes are built, so the running tree only ever holds names.
inline void ObjectName(FieldVisitor& visitor, std::string_view name, std::string& value) {
    visitor.VisitObjectName(name, value);
}

} // namespace platform
