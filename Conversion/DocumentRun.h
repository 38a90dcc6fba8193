// One document being recognised: its pages wait in a queue and one worker thread hands them
// to the engine document, one at a time, while the host goes on adding pages.
//
// Progress goes to the host's window as its notification message, posted from the worker:
// wParam is the number of the page being recognised (from 1), lParam its progress in percent
// (0 when the page starts, 100 when it is done). The cancel event, when set, stops the document
// before the next page and inside a page (the engine asks as it recognises the words).
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "Conversion/EngineInterfaces.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Ui/Handles.h"

// The engine document's text of its last failure.
std::string DocumentMessage(FREngine::IFRDocument* document);

struct ProgressChannel {
    HWND window = nullptr;
    UINT message = 0;
    HANDLE cancelEvent = nullptr;
};

class DocumentRun {
  public:
    DocumentRun() = default;
    ~DocumentRun() { Abort(); }
    DocumentRun(const DocumentRun&) = delete;
    DocumentRun& operator=(const DocumentRun&) = delete;

    // Starts the worker on a document whose export is begun, with its first page queued.
    void Start(ComPtr<FREngine::IFRDocument> document, ProgressChannel channel, std::string firstPage);
    // Queues a page: S_OK, E_UNEXPECTED when no document runs, or the worker's first failure.
    HRESULT Add(std::string page);
    // Waits for the worker to take every page, then completes the output (or drops it after a
    // failure): S_OK, E_UNEXPECTED when no document runs, or the first failure.
    HRESULT Finish();
    // Stops the worker without waiting for the queued pages; the output is dropped.
    void Abort();

    bool Running() const { return worker_.joinable(); }
    // The engine's text of the first failure (empty when none).
    const std::string& FailureText() const { return failureText_; }

  private:
    void Work();
    bool Cancelled() const;
    void Fail(HRESULT code);

    ComPtr<FREngine::IFRDocument> document_;
    ProgressChannel channel_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> pages_;
    bool closed_ = false;                // no more pages will come
    std::atomic<bool> aborted_ = false;  // stop now
    HRESULT failure_ = S_OK;
    std::string failureText_;
};
