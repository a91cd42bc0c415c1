/*
 * Handles the marker, the kept copies and the warnings around one save file, while the reading and
 * writing templates in the header decide when each is needed. Open asks for the marker first,
 * loads the file, then sets a missing marker and keeps either a copy of a repaired file or the
 * damaged file itself. Files and preferences may each be absent, and the two are handled
 * separately.
 */
#include "save/SaveSlot.h"

#include "platform/core/Log.h"

namespace sup {

namespace {
std::string NameOf(const std::string& path) {
    // A path without a slash works too: npos + 1 wraps to 0, so the whole text is returned.
    return path.substr(path.find_last_of('/') + 1);
}
}  // namespace

SaveSlot::SaveSlot(const Services& services, std::string_view fileName, std::string_view markerKey)
    : store_(services.files),
      preferences_(services.preferences),
      fileName_(fileName),
      markerKey_(markerKey) {
    // Without a file store files_ stays empty, which is what Load, Save and KeepDamaged test
    // before touching a file.
    if (store_) files_.emplace(*store_);
}

bool SaveSlot::MarkerExists() const {
    return preferences_ && preferences_->HasKey(markerKey_);
}

// Without its marker a file that reads is still the player's progress: the preferences were
// lost (a damaged preferences file starts empty), not the save.
void SaveSlot::SetMarker(bool restored) {
    if (!preferences_) {
        log::Error(fileName_ + ": there are no stored preferences; the marker \"" + markerKey_ +
                   "\" cannot be set");
        return;
    }
    preferences_->SetInt(markerKey_, 1);
    if (restored)
        log::Warning(fileName_ + ": its marker \"" + markerKey_ +
                     "\" was missing; loaded the file and restored the marker");
}

// Needs files_ and store_ to be set, which holds because Open calls it only after a load gave a
// value. The result becomes Open's write flag.
bool SaveSlot::KeepCopy(const std::string& text, std::size_t replaced) {
    const std::string path = files_->GetPath(fileName_);
    const std::string copy = store_->AsideName(path);
    const std::string fields = std::to_string(replaced) + (replaced == 1 ? " field" : " fields");
    const FileResult kept =
        copy.empty() ? FileResult::Failed("no free name to keep " + path + " aside")
                     : store_->WriteTextAtomic(copy, text);
    if (!kept) {
        log::Warning(fileName_ + ": " + fields + " replaced; could not keep a copy (" +
                     kept.error + "), so the file is left as it is");
        return false;
    }
    log::Warning(fileName_ + ": " + fields + " replaced; kept the file as it was as " +
                 NameOf(copy) + " and rewrote it");
    return true;
}

// With present false there is nothing to move: the marker was set but the file is gone, so a
// warning is enough.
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
