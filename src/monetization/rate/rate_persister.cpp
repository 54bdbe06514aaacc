/*
 * Loads the record through LoadOrCreate, handing it the runtime's log and the message for a record
 * that does not exist.
 */
#include "monetization/rate/rate_persister.hpp"

#include "platform/scene/runtime.hpp"

namespace Vantor::Pretend {

void RatePersister::Init(Serialization::IDataSerializer& serializer) {
    m_data = Serialization::LoadOrCreate<RatePersisterData>(serializer, GetPath(), GetRuntime()->GetLog(),
                                                            "ptd data doesnt exist, create new");
}

} // namespace Vantor::Pretend
