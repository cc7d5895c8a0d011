#pragma once

#include <QImage>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>

// A picture whose pixels fill whole pages of memory between pages that may
// be neither read nor written: a step before its first pixel or past its
// last stops the test at once, in any build, where the address sanitizer
// would be needed to see it otherwise. Its size must fill whole pages; the
// guard reaches at least guard bytes either side.
class GuardedPicture {
public:
    GuardedPicture(int width, int height, QImage::Format format, std::size_t guard = 1)
        : m_page(std::size_t(sysconf(_SC_PAGESIZE)))
        , m_bytes(std::size_t(width) * std::size_t(height) * 4)
        , m_guard((guard + m_page - 1) / m_page * m_page)
    {
        if (m_bytes == 0 || m_bytes % m_page != 0)
            throw std::invalid_argument("a guarded picture fills whole pages");
        m_memory
            = mmap(nullptr, m_bytes + 2 * m_guard, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m_memory == MAP_FAILED)
            throw std::runtime_error("no memory for a guarded picture");
        uchar* pixels = static_cast<uchar*>(m_memory) + m_guard;
        mprotect(pixels, m_bytes, PROT_READ | PROT_WRITE);
        m_image = QImage(pixels, width, height, width * 4, format);
    }
    ~GuardedPicture()
    {
        m_image = QImage();
        munmap(m_memory, m_bytes + 2 * m_guard);
    }
    GuardedPicture(const GuardedPicture&) = delete;
    GuardedPicture& operator=(const GuardedPicture&) = delete;

    // The picture on the guarded pixels (a copy of it would leave them).
    QImage& image() { return m_image; }

private:
    std::size_t m_page;
    std::size_t m_bytes;
    std::size_t m_guard;
    void* m_memory = nullptr;
    QImage m_image;
};
