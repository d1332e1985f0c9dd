/*
 * Runs an HTTP server on a thread of its own, so that a test can download from a real address.
 * Test calls and request handlers share three maps keyed by path without its leading slash, all
 * guarded by one mutex. Serve a file before asking for its Address, or the answer is 404.
 */
#pragma once
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A content server on 127.0.0.1 for the bundle tests: each path serves its bytes and counts
// its requests; a held path answers only once released.
class LoopbackServer {
public:
    LoopbackServer() {
        _server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            const std::string path = request.matches[1];
            // Counted before the wait, so a test can see that a held request has arrived.
            ++_hits[path];
            // Waiting gives up the mutex, so Serve, Hits and Release still work meanwhile. A path
            // that was never held gets a new entry, false, and passes at once.
            _released.wait(lock, [&] { return !_held[path]; });
            const auto found = _files.find(path);
            if (found == _files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        // Binding before the thread starts fixes the port that Address needs.
        _port = _server.bind_to_any_port("127.0.0.1");
        _serving = std::thread([this] {
            _server.listen_after_bind();
            _listened = true;
        });
        // A stop before the server listens is lost, and it would then listen for ever.
        while (!_server.is_running() && !_listened)
            std::this_thread::yield();
    }

    ~LoopbackServer() {
        // A handler still waiting on a held path would keep the server thread from ending, and
        // join would then block.
        Release("");
        _server.stop();
        _serving.join();
    }

    void Serve(const std::string& path, std::string bytes) {
        const std::lock_guard lock(_mutex);
        _files[path] = std::move(bytes);
    }
    void Hold(const std::string& path) {
        const std::lock_guard lock(_mutex);
        _held[path] = true;
    }
    // Empty: every held path.
    void Release(const std::string& path) {
        {
            const std::lock_guard lock(_mutex);
            for (auto& [name, held] : _held)
                if (path.empty() || name == path)
                    held = false;
        }
        _released.notify_all();
    }
    int Hits(const std::string& path) {
        const std::lock_guard lock(_mutex);
        return _hits[path];
    }
    std::string Address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + "/" + path;
    }

private:
    httplib::Server _server;
    // Atomic because the server thread sets it while the constructor polls it without the mutex.
    // It ends that loop if listening fails at once.
    std::atomic<bool> _listened = false;
    std::thread _serving;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _released;
    std::map<std::string, std::string> _files;
    std::map<std::string, int> _hits;
    std::map<std::string, bool> _held;
};
