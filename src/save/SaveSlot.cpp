#include "save/SaveSlot.h"

#include "platform/core/Log.h"

namespace sup {

SaveSlot::SaveSlot(const Services& services, std::string_view fileName, std::string_view markerKey)
    : files_(services.files),
      preferences_(services.preferences),
      fileName_(fileName),
      markerKey_(markerKey) {}

bool SaveSlot::MarkerExists() const {
    return preferences_ && preferences_->HasKey(markerKey_);
}

// Only the first run sets the marker. A save file already there means the preferences were
// lost (a damaged preferences file starts empty): keep the file aside before the defaults
// replace it, so the progress in it is not gone.
void SaveSlot::SetMarker() {
    if (files_) {
        const std::string path = FileHandler(*files_).GetPath(fileName_);
        std::string keptAs;
        if (files_->Exists(path) && files_->KeepAside(path, ".unmarked", &keptAs))
            log::Warning(fileName_ + ": its marker \"" + markerKey_ + "\" is missing; kept the file as " +
                         keptAs.substr(keptAs.find_last_of('/') + 1) + " and started from the defaults");
    }
    if (!preferences_) {
        log::Error(fileName_ + ": there are no stored preferences; the marker \"" + markerKey_ +
                   "\" cannot be set");
        return;
    }
    preferences_->SetInt(markerKey_, 1);
}

void SaveSlot::KeepDamaged(std::string_view why) {
    if (!files_) return;
    const std::string path = FileHandler(*files_).GetPath(fileName_);
    if (!files_->Exists(path)) {
        log::Warning(fileName_ + ": " + std::string(why) + "; starting from the defaults");
        return;
    }
    std::string keptAs;
    const FileResult kept = files_->KeepAside(path, ".corrupt", &keptAs);
    if (!kept) {
        log::Warning(fileName_ + ": " + std::string(why) + "; could not keep it aside (" +
                     kept.error + "); starting from the defaults");
        return;
    }
    const std::string keptName = keptAs.substr(keptAs.find_last_of('/') + 1);
    log::Warning(fileName_ + ": " + std::string(why) + "; kept the damaged file as " + keptName +
                 " and started from the defaults");
}

std::string SaveSlot::NothingStoredReason() const {
    const TextRead read = FileHandler(*files_).ReadFile(FileHandler(*files_).GetPath(fileName_));
    if (read.missing()) return "the file is missing";
    if (read.unreadable()) return read.error;
    if (read.text.empty()) return "the file is empty";
    if (read.text == "{}") return "the file holds no record (\"{}\")";
    return {};
}

bool SaveSlot::ReportNoStore() const {
    log::Error("101 eror : there is no data folder to write " + fileName_ + " to");
    return false;
}

}  // namespace sup
