#pragma once
// CatalogConfiguration: the remote-backed asset of the catalogue's values.
#include "core/config/CatalogReference.h"
#include "core/config/CheckedRemoteReferenceData.h"

namespace dusk {

class CatalogConfiguration : public CheckedRemoteReferenceData<CatalogReference> {};

}  // namespace dusk
