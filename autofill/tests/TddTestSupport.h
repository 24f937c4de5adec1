#pragma once
// What the Auto-Fill client and server tests stand on: a run folder for the
// logs, the configuration pointed at a scripted HTTPS server on 127.0.0.1
// (trusted through the test authority), the request templates of the source
// tree, a browser opener and a sleeper that only record, and a progress
// sink that records the steps posted to it.

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/CT1AppConfig.h"
#include "app/tests/TempFolder.h"
#include "autofill/TddWebService.h"
#include "platform/control/tests/support/TestTlsServer.h"

// Steps as the progress dialog would receive them.
class RecordingSink : public TddProgressSink {
public:
    void PostProgress(int step, int value) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.emplace_back(step, value);
        m_changed.notify_all();
    }
    bool IsProgressEnabled() const override { return enabled; }
    const std::vector<CString>* GetSinList() const override { return &sins; }

    std::vector<std::pair<int, int>> Steps() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps;
    }
    std::vector<int> StepNumbers() const {
        std::vector<int> numbers;
        for (const auto& s : Steps()) numbers.push_back(s.first);
        return numbers;
    }
    // Waits (bounded) for a step to arrive.
    bool WaitForStep(int step, int timeoutMs = 20000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            for (const auto& s : m_steps)
                if (s.first == step) return true;
            return false;
        });
    }

    bool enabled = true;
    std::vector<CString> sins;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<int, int>> m_steps;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A SOAP reply of the tax-data services.
inline std::string TddEnvelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns=\"urn:test:tdd\"><soapenv:Body>" +
           body + "</soapenv:Body></soapenv:Envelope>";
}
inline std::string TddResponse(const std::string& element, const std::string& code, const std::string& token,
                               const std::string& extra = "") {
    return TddEnvelope("<ns:" + element + "><ReturnCode>" + code + "</ReturnCode><TokenIdentifier>" + token +
                       "</TokenIdentifier>" + extra + "</ns:" + element + ">");
}

class TddClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Completing the configuration installs its trust file: the test authority's.
        m_config.TLSCAFILE = nettest::TestAuthorityFile().c_str();
        m_config.afterReadConfigFile();
        m_config.EFILEXML_TEMPLATE_PATH = PW_TEMPLATE_SOURCE_DIR;
        std::filesystem::create_directories(m_folder.path() / "run");
        m_environment.config = &m_config;
        m_environment.runFolder = m_folder.Path("run");
        m_environment.openBrowser = [this](const CString& url) {
            std::lock_guard<std::mutex> lock(m_recordLock);
            m_opened.push_back(url);
            return m_openerResult;
        };
        m_environment.sleep = [this](int ms) {
            std::lock_guard<std::mutex> lock(m_recordLock);
            m_sleeps.push_back(ms);
        };
        InstallTddEnvironment(m_environment);
    }
    void TearDown() override {
        InstallTddEnvironment({});
        InstallTddDataIntake(nullptr);
    }

    // Points the client's service host at the scripted server.
    void UseServer(const nettest::TestTlsServer& server) {
        m_config.TddServiceHost = server.LocalhostPort().c_str();
    }
    std::string Log(const char* name) const { return ReadWholeFile(m_folder.path() / "run" / name); }
    std::vector<CString> Opened() {
        std::lock_guard<std::mutex> lock(m_recordLock);
        return m_opened;
    }
    std::vector<int> Sleeps() {
        std::lock_guard<std::mutex> lock(m_recordLock);
        return m_sleeps;
    }

    nettest::ScopedTestTrust m_trust;
    TempFolder m_folder;
    CT1AppConfig m_config;
    TddEnvironment m_environment;
    std::mutex m_recordLock;
    std::vector<CString> m_opened;
    std::vector<int> m_sleeps;
    int m_openerResult = 42;
};
