/*
 * Keeps the backend alive through a shared pointer until the destructor has ended the transaction
 * there.
 */
#include "engine/platform/PreferencesTransaction.h"

#include "engine/platform/PlayerPrefs.h"

namespace engine {

PreferencesTransaction::PreferencesTransaction() : backend_(PlayerPrefs::Backend()) { backend_->BeginTransaction(); }

PreferencesTransaction::~PreferencesTransaction() { backend_->EndTransaction(); }

}  // namespace engine
