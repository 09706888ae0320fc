/*
 * Keeps the consent choices in the storage it is given, with no copy in memory, so each getter
 * reads the stored value afresh. Acceptance is passed on through an event that carries both share
 * choices, and a handler that comes too late for it is called directly.
 */
#include "services/consent/GdprModel.h"

namespace GDPR {

GdprModel::GdprModel(std::shared_ptr<IDataStorage> storage) : dataStorage(std::move(storage)) {}

bool GdprModel::DialogShown() const { return dataStorage->HasKey(dialogshown); }
void GdprModel::SetDialogShown(bool value) { dataStorage->SetBool(dialogshown, value); }

bool GdprModel::AcceptPrivacyPolicy() const { return dataStorage->GetBool(acceptprivacypolicy); }
void GdprModel::SetAcceptPrivacyPolicy(bool value) {
    dataStorage->SetBool(acceptprivacypolicy, value);
    // The choices are read back from storage, so a caller must store both before it sets the
    // acceptance.
    privacyPolicyAccepted.Raise(ShareAdvertisementData(), ShareAnalyticsAndSupportData());
}

bool GdprModel::ShareAdvertisementData() const { return dataStorage->GetBool(shareadvertisementdata); }
void GdprModel::SetShareAdvertisementData(bool value) { dataStorage->SetBool(shareadvertisementdata, value); }

bool GdprModel::ShareAnalyticsAndSupportData() const { return dataStorage->GetBool(shareanalyticsandsupportdata); }
void GdprModel::SetShareAnalyticsAndSupportData(bool value) {
    dataStorage->SetBool(shareanalyticsandsupportdata, value);
}

void GdprModel::SetShareAdvertisementDataNotify(bool value) {
    // A listener that reads the model while it is being told still finds the old choice: going
    // from true to false, it receives false while ShareAdvertisementData() is still true.
    ShareAdvertisementDataChanged.Raise(value);
    SetShareAdvertisementData(value);
}

void GdprModel::SetShareAnalyticsAndSupportDataNotify(bool value) {
    ShareAnalyticsDataChanged.Raise(value);
    SetShareAnalyticsAndSupportData(value);
}

std::string GdprModel::DialogType() const { return dataStorage->GetString(dialogtype); }
void GdprModel::SetDialogType(const std::string& value) { dataStorage->SetString(dialogtype, value); }

bool GdprModel::FirstRun() {
    // The presence of the key is the mark, not its value. The first call writes it and answers
    // true, so a second call answers false even in the same run.
    if (dataStorage->HasKey(firstrun)) return false;
    dataStorage->SetBool(firstrun, true);
    return true;
}

engine::Subscription GdprModel::AddPrivacyPolicyAccepted(AcceptedHandler handler) {
    if (!handler) return {};
    if (AcceptPrivacyPolicy()) {
        handler(ShareAdvertisementData(), ShareAnalyticsAndSupportData());
        return {};
    }
    return privacyPolicyAccepted.Subscribe(std::move(handler));
}

}  // namespace GDPR
