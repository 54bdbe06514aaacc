#pragma once

#include "pretend/core/save/ptd_persister.hpp"

namespace Vantor::Pretend {

// The store a recorder or tracker entry works on: the run's temporary one, or the one kept in the file.
inline SaveObjectData& RecordStore(PtdPersister& persister, bool isTemporary) {
    return isTemporary ? persister.GetTemp() : persister.GetRecord();
}

} // namespace Vantor::Pretend
