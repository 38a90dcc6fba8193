/*
 * Runs one document on a worker thread fed from a queue. Start launches Work, Add queues pages,
 * and Finish or Abort joins the thread before the engine document is completed or closed. While
 * the worker lives, mutex_ guards the queue, closed_ and the first failure; after the join they
 * are read without it. A failure does not end the thread: the remaining pages are discarded until
 * Finish collects the result.
 */
#include "Conversion/DocumentRun.h"

#include "Conversion/StatusTexts.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Object.h"
#include "Platform/Process/Sync.h"
#include "Platform/Ui/Window.h"

namespace {

// The engine's callback for one page: posts its progress and answers whether to stop.
class CPageProgress : public lk::com::ComObject<CPageProgress, FREngine::IRecognitionCallback> {
  public:
    CPageProgress(const ProgressChannel& channel, WPARAM page, const std::atomic<bool>& stop)
        : channel_(channel), page_(page), stop_(stop) {}

    HRESULT OnProgress(LONG percentage, VARIANT_BOOL* cancel) override {
        // Posted, not sent: the host's thread may be blocked in Finish waiting for this worker,
        // and a sent message would leave both waiting. Page 2 at half gives wParam 2 and lParam
        // 50.
        if (channel_.window)
            PostMessageA(channel_.window, channel_.message, page_, percentage);
        if (cancel)
            *cancel = stop_ || IsSet(channel_.cancelEvent) ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }

    static bool IsSet(HANDLE event) { return event && WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }

  private:
    ProgressChannel channel_;
    WPARAM page_;
    const std::atomic<bool>& stop_;  // the run's abort flag
};

}  // namespace

std::string DocumentMessage(FREngine::IFRDocument* document) {
    BSTR text = nullptr;
    if (FAILED(document->GetLastMessage(&text)) || !text)
        return {};
    std::string message = WideToAnsi(WStringView(text, SysStringLen(text)));
    SysFreeString(text);
    return message;
}

void DocumentRun::Start(ComPtr<FREngine::IFRDocument> document, ProgressChannel channel,
                        std::string firstPage) {
    // Assigning over a std::thread that is still joinable would terminate the process. The new
    // worker starts last, once the fields it reads are set.
    Abort();
    document_ = std::move(document);
    channel_ = channel;
    pages_ = {std::move(firstPage)};
    closed_ = false;
    aborted_ = false;
    failure_ = S_OK;
    failureText_.clear();
    worker_ = std::thread(&DocumentRun::Work, this);
}

HRESULT DocumentRun::Add(std::string page) {
    if (!Running())
        return E_UNEXPECTED;
    std::lock_guard lock(mutex_);
    if (closed_)
        return E_UNEXPECTED;
    if (FAILED(failure_))
        return failure_;
    pages_.push_back(std::move(page));
    wake_.notify_one();
    return S_OK;
}

HRESULT DocumentRun::Finish() {
    if (!Running())
        return E_UNEXPECTED;
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker cannot test its condition, miss the change and
        // then sleep through the notify.
        closed_ = true;
    }
    wake_.notify_one();
    worker_.join();
    if (SUCCEEDED(failure_) && FAILED(failure_ = document_->EndExport()))
        failureText_ = DocumentMessage(document_.Get());
    if (FAILED(failure_))
        document_->Close();
    document_.Reset();
    return failure_;
}

void DocumentRun::Abort() {
    if (!Running())
        return;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        aborted_ = true;
    }
    wake_.notify_one();
    // A page in progress ends when the engine next asks OnProgress, which reads aborted_ without
    // the mutex; hence the atomic.
    worker_.join();
    document_->Close();
    document_.Reset();
}

bool DocumentRun::Cancelled() const {
    return CPageProgress::IsSet(channel_.cancelEvent);
}

// Keeps the first failure and ignores later ones. mutex_ is not recursive, so the caller must not
// hold it.
void DocumentRun::Fail(HRESULT code) {
    std::lock_guard lock(mutex_);
    if (SUCCEEDED(failure_)) {
        failure_ = code;
        failureText_ =
            code == E_ABORT ? StatusText(IDS_STATUS_DOCUMENT_CANCELLED) : DocumentMessage(document_.Get());
    }
}

void DocumentRun::Work() {
    WPARAM number = 0;
    for (;;) {
        std::string page;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return aborted_ || !pages_.empty() || closed_; });
            // closed_ alone does not end the loop: with pages 1 to 3 queued and page 2 failing,
            // page 3 is still taken and dropped, and the empty queue then ends the thread.
            if (aborted_ || pages_.empty())
                return;
            page = std::move(pages_.front());
            pages_.pop_front();
            if (FAILED(failure_))
                continue;  // the rest of a failed document is not recognised
        }
        if (Cancelled()) {
            Fail(E_ABORT);
            continue;
        }
        ComPtr<CPageProgress> progress;
        progress.Attach(lk::com::MakeObject<CPageProgress>(channel_, ++number, aborted_));
        const WString path = AnsiToWide(page);
        BSTR file = SysAllocStringLen(path.data(), static_cast<UINT>(path.size()));
        // Called without the mutex, so Add can queue pages while this one is recognised.
        HRESULT hr = progress && file ? document_->AddImageFile(file, progress.Get()) : E_OUTOFMEMORY;
        SysFreeString(file);
        if (FAILED(hr))
            Fail(hr);
    }
}
