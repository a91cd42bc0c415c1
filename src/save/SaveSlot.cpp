#include "save/SaveSlot.h"

#include "platform/core/Log.h"

namespace sup {

namespace {
std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}
}  // namespace

SaveSlot::SaveSlot(const Services& services, std::string_view fileName, std::string_view markerKey)
    : store_(services.files),
      preferences_(services.preferences),
      fileName_(fileName),
      markerKey_(markerKey) {
    if (store_) files_.emplace(*store_);
}

bool SaveSlot::MarkerExists() const {
    return preferences_ && preferences_->HasKey(markerKey_);
}

// Only the first run sets the marker. A save file already there means the preferences were
// lost (a damaged preferences file starts empty): keep the file aside before the defaults
// replace it, so the progress in it is not gone.
void SaveSlot::SetMarker() {
    if (files_) {
        const std::string path = files_->GetPath(fileName_);
        std::string keptAs;
        if (store_->Exists(path) && store_->KeepAside(path, ".unmarked", &keptAs))
            log::Warning(fileName_ + ": its marker \"" + markerKey_ +
                         "\" is missing; kept the file as " + NameOf(keptAs) +
                         " and started from the defaults");
    }
    if (!preferences_) {
        log::Error(fileName_ + ": there are no stored preferences; the marker \"" + markerKey_ +
                   "\" cannot be set");
        return;
    }
    preferences_->SetInt(markerKey_, 1);
}

void SaveSlot::KeepDamaged(std::string_view why, bool present) {
    if (!files_) return;
    if (!present) {
        log::Warning(fileName_ + ": " + std::string(why) + "; starting from the defaults");
        return;
    }
    std::string keptAs;
    const FileResult kept = store_->KeepAside(files_->GetPath(fileName_), ".corrupt", &keptAs);
    if (!kept) {
        log::Warning(fileName_ + ": " + std::string(why) + "; could not keep it aside (" +
                     kept.error + "); starting from the defaults");
        return;
    }
    log::Warning(fileName_ + ": " + std::string(why) + "; kept the damaged file as " +
                 NameOf(keptAs) + " and started from the defaults");
}

void SaveSlot::ReportNotReloaded(std::string_view fileName, std::string_view problem,
                                 std::string_view kept) {
    log::Warning(std::string(fileName) + ": " + std::string(problem) + "; kept the " +
                 std::string(kept) + " in memory");
}

bool SaveSlot::ReportNoStore(std::string_view fileName) {
    log::Error("101 eror : there is no data folder to write " + std::string(fileName) + " to");
    return false;
}

}  // namespace sup
