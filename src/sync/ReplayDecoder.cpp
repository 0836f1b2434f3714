#include "sync/ReplayDecoder.h"

#include "model/snippet/SnippetGenerator.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace lumetra {

namespace {

/// Decoding one snippet takes a few microseconds, about as long as applying it: a few threads keep ahead of the one
/// that applies, and more only contend for the queue.
constexpr int MAX_THREADS = 4;
/// A thread takes up this many texts at a time, so that the queue's lock is taken rarely.
constexpr size_t BATCH = 16;

} // namespace

/// What the applying thread and the decoding threads share. The decoding threads hold it too, so that one that is
/// still busy when the decoder goes touches nothing that has gone.
struct ReplayDecoder::Queue {
    struct Slot {
        std::optional<SnippetPartials> partials;
        /// A decoding thread has put its result here.
        bool isDecoded = false;
        /// A decoding thread took it up but failed; the applying thread decodes it.
        bool isAbandoned = false;
    };

    explicit Queue(std::vector<QString> texts) : texts(std::move(texts)), slots(this->texts.size()) {}

    bool hasRoomForBatch() const { return nextToDecode + BATCH <= taken + WINDOW; }

    /// Run by the decoding threads until every text is taken up or the decoder goes.
    void decodeAhead() {
        std::unique_lock lock(mutex);
        while (true) {
            roomAhead.wait(lock, [this] { return isStopped || nextToDecode >= texts.size() || hasRoomForBatch(); });
            if (isStopped || nextToDecode >= texts.size())
                return;
            const size_t first = nextToDecode;
            const size_t end = std::min({first + BATCH, texts.size(), taken + WINDOW});
            nextToDecode = end;
            lock.unlock();

            std::vector<std::optional<SnippetPartials>> decoded;
            decoded.reserve(end - first);
            bool isComplete = true;
            try {
                // One storage for the batch: memory that one thread takes and another gives back is dear, as each
                // piece given back waits for the taker's lock, so it goes back in a few large blocks.
                const json::storage_ptr storage = json::make_shared_resource<json::monotonic_resource>(64 << 10);
                for (size_t index = first; index < end; ++index)
                    decoded.push_back(SnippetGenerator::decodeSnippet(texts[index], storage));
            } catch (...) {
                // Such as running out of memory: the applying thread decodes the rest itself and meets the failure
                // just where decoding alone would have met it.
                isComplete = false;
            }

            lock.lock();
            for (size_t index = first; index < end; ++index) {
                Slot& slot = slots[index];
                slot.isDecoded = index - first < decoded.size();
                if (slot.isDecoded)
                    slot.partials = std::move(decoded[index - first]);
                else
                    slot.isAbandoned = true;
            }
            if (awaited >= first && awaited < end)
                decodedOne.notify_one();
            if (!isComplete)
                return;
        }
    }

    const std::vector<QString> texts;
    std::vector<Slot> slots;
    std::mutex mutex;
    /// The decoding threads wait on this while the window is full.
    std::condition_variable roomAhead;
    /// The applying thread waits on this for the text that it has to apply next.
    std::condition_variable decodedOne;
    /// The text that the applying thread waits for, if any.
    size_t awaited = SIZE_MAX;
    /// The first text that no thread has taken up.
    size_t nextToDecode = 0;
    /// How many results the applying thread has taken.
    size_t taken = 0;
    bool isStopped = false;
};

ReplayDecoder::ReplayDecoder(std::vector<QString> texts, std::optional<int> threads)
    : m_queue(std::make_shared<Queue>(std::move(texts))) {
    const size_t count = m_queue->texts.size();
    const int wanted =
        threads.value_or(count < MIN_PARALLEL_COUNT ? 0 : std::clamp(QThread::idealThreadCount() - 1, 0, MAX_THREADS));
    for (int thread = 0; thread < wanted; ++thread)
        QThreadPool::globalInstance()->start([queue = m_queue] { queue->decodeAhead(); });
}

ReplayDecoder::~ReplayDecoder() {
    const std::scoped_lock lock(m_queue->mutex);
    m_queue->isStopped = true;
    m_queue->roomAhead.notify_all();
}

std::optional<SnippetPartials> ReplayDecoder::takeNext(const QString& text) {
    Queue& queue = *m_queue;
    std::unique_lock lock(queue.mutex);
    const size_t index = queue.taken;
    if (index >= queue.texts.size())
        return SnippetGenerator::decodeSnippet(text);
    if (index >= queue.nextToDecode) {
        // No other thread has taken it up: there are none, or the pool is busy with other work.
        queue.nextToDecode = index + 1;
        queue.taken = index + 1;
        lock.unlock();
        return SnippetGenerator::decodeSnippet(text);
    }
    Queue::Slot& slot = queue.slots[index];
    if (!slot.isDecoded && !slot.isAbandoned) {
        queue.awaited = index;
        queue.decodedOne.wait(lock, [&slot] { return slot.isDecoded || slot.isAbandoned; });
        queue.awaited = SIZE_MAX;
    }
    // One waking thread per batch of room: waking them all for each snippet taken costs more than decoding.
    const bool hadRoom = queue.hasRoomForBatch();
    queue.taken = index + 1;
    const bool wakeOne = !hadRoom && queue.hasRoomForBatch();
    std::optional<SnippetPartials> partials = std::move(slot.partials);
    const bool isDecoded = slot.isDecoded;
    lock.unlock();
    if (wakeOne)
        queue.roomAhead.notify_one();
    const bool isThatText = queue.texts[index].isSharedWith(text) || queue.texts[index] == text;
    return isDecoded && isThatText ? std::move(partials) : SnippetGenerator::decodeSnippet(text);
}

} // namespace lumetra
