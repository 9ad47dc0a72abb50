#include "tests/support/files.h"

#include <windows.h>

#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/application.h"
#include "platform/handles.h"
#include "platform/text.h"
#include "tests/support/desktop.h"
#include "tests/support/stand_in.h"

namespace support {
namespace {

using platform::Widen;

std::filesystem::path Native(std::string_view path) {
    return Widen(path);
}

std::string UnusedPath() {
    static int count = 0;
    return "C:\\Test files, Ωж文 " + std::to_string(++count);
}

}  // namespace

std::string BuiltProgram(std::string_view name) {
    const std::string tests = platform::ProgramFolder();
    return tests.substr(0, tests.rfind('\\')) + "\\bin\\" + std::string(name);
}

std::string BuiltHelper(std::string_view name) {
    return platform::ProgramFolder() + '\\' + std::string(name);
}

std::string ReadAll(std::string_view path) {
    std::ostringstream contents;
    contents << std::ifstream(Native(path), std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> StartsOf(std::string_view name) {
    std::istringstream log(ReadAll(kStandInLog));
    std::vector<std::string> starts;
    for (std::string line; std::getline(log, line);) {
        if (platform::EqualsIgnoringCase(line.substr(0, line.find('|')), name)) {
            starts.push_back(line.substr(line.find('|') + 1));
        }
    }
    return starts;
}

TempFolder::TempFolder() : TempFolder(UnusedPath()) {}

TempFolder::TempFolder(std::string path) : path_(std::move(path)) {
    std::filesystem::create_directories(Native(path_));
}

// A program that has just been ended may hold its file a little longer.
TempFolder::~TempFolder() {
    WaitFor([this] {
        std::error_code error;
        std::filesystem::remove_all(Native(path_), error);
        return !error;
    });
}

std::string TempFolder::Write(std::string_view name, std::string_view contents) const {
    std::string path = *this / name;
    std::filesystem::create_directories(Native(path).parent_path());
    std::ofstream(Native(path), std::ios::binary) << contents;
    return path;
}

std::string TempFolder::Copy(std::string_view name, std::string_view source) const {
    return Write(name, ReadAll(source));
}

std::string TempFolder::StandIn(std::string_view name) const {
    return Copy(name, BuiltHelper("stand_in.exe"));
}

std::string TempFolder::Shortcut(std::string_view name, std::string_view target) const {
    std::string path = Write(name);
    IShellLinkW* link = nullptr;
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link));
    const platform::ComPtr<IShellLinkW> linkOwner(link);
    IPersistFile* file = nullptr;
    link->QueryInterface(IID_PPV_ARGS(&file));
    const platform::ComPtr<IPersistFile> fileOwner(file);
    link->SetPath(Widen(target).c_str());
    file->Save(Widen(path).c_str(), TRUE);
    return path;
}

}  // namespace support
