/*
 * Moves save files between disk and memory: text is written whole with failures logged, and text
 * read back is checked to be a JSON object before the header's templates fill a record from it.
 */
#include "save/FileHandler.h"

#include <exception>

#include "platform/core/Log.h"

namespace sup {

std::string FileHandler::GetPath(std::string_view filename) const {
    return files_->DataFolder() + "/" + std::string(filename);
}

bool FileHandler::WriteFile(const std::string& path, std::string_view content) {
    std::string failure;
    try {
        const FileResult written = files_->WriteTextAtomic(path, content);
        if (written) return true;
        failure = written.error;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    log::Error("101 eror : " + failure);
    return false;
}

TextRead FileHandler::ReadFile(const std::string& path) const { return files_->ReadText(path); }

std::optional<std::string> FileHandler::ReadStoredText(std::string_view filename,
                                                       std::string& error) const {
    TextRead read = ReadFile(GetPath(filename));
    if (read.unreadable()) {
        error = read.error;
        return std::nullopt;
    }
    // The comparison is exact: braces with a space between them count as stored text and go on to
    // the parser.
    if (read.text.empty() || read.text == "{}") return std::nullopt;
    return std::move(read.text);
}

std::optional<Json> FileHandler::RecordJson(std::string_view filename, std::string_view text,
                                            std::string& error) const {
    Json::ParseResult parsed = Json::Parse(text);
    if (!parsed) {
        error = GetPath(filename) + ": " + parsed.error;
        return std::nullopt;
    }
    // Valid JSON can still be the wrong shape: an array such as [1,2] parses but is refused here
    // as damaged.
    if (!parsed.value->IsObject()) {
        error = GetPath(filename) + ": the record is not a JSON object";
        return std::nullopt;
    }
    return std::move(parsed.value);
}

void FileHandler::Report(std::string_view filename, const FieldProblems& problems) {
    for (const std::string& problem : problems)
        log::Warning(std::string(filename) + ": " + problem);
}

}  // namespace sup
