#include "logger_link/logger_link.h"

#include "logger_link/packet_gate.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <QThread>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace tonewick::logger_link {

namespace {

// Echoes asked for and not yet sent; a sender that asks for more than this has its oldest
// forgotten.
constexpr std::size_t kMostEchoes = 64;

std::chrono::nanoseconds steadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

struct LoggerLink::Counters {
    std::atomic<std::uint64_t> taken{0};
    std::atomic<std::uint64_t> oversized{0};
    std::atomic<std::uint64_t> flooded{0};
    std::atomic<std::uint64_t> malformed{0};
    std::atomic<std::uint64_t> declined{0};
    std::atomic<std::uint64_t> droppedCharacters{0};
};

// The link's own thread: the sockets, the gate, the parser and the echoes.
class LoggerLink::Worker : public QObject {
public:
    Worker(KeyerLink& keyer, QObject& context, Counters& counters)
        : keyer_(keyer), context_(context), counters_(counters) {}

    void listen(const LinkSettings& settings) {
        close();
        LinkState state;
        auto first = std::make_unique<QUdpSocket>(this);
        const QHostAddress where = settings.allowNetwork ? QHostAddress(QHostAddress::Any)
                                                         : QHostAddress(QHostAddress::LocalHost);
        if (!first->bind(where, settings.port)) {
            //: %1 is the port's number, %2 why, in the network library's words
            state.error = QCoreApplication::translate(
                              "LoggerLink", "The logger link cannot listen on UDP port %1: %2.")
                              .arg(settings.port)
                              .arg(first->errorString())
                              .toStdString();
            deliver([state](KeyerLink& keyer) { keyer.linkChanged(state); });
            return;
        }
        state.listening = true;
        state.port = first->localPort();
        adopt(std::move(first));
        // Loggers that say "localhost" may mean the IPv6 loopback; where there is one, the
        // link listens there too.
        if (!settings.allowNetwork) {
            auto second = std::make_unique<QUdpSocket>(this);
            if (second->bind(QHostAddress(QHostAddress::LocalHostIPv6), state.port)) {
                adopt(std::move(second));
            }
        }
        deliver([state](KeyerLink& keyer) { keyer.linkChanged(state); });
    }

    void close() {
        for (QUdpSocket* socket : sockets_) {
            socket->close();
            socket->deleteLater();
        }
        sockets_.clear();
        echoes_.clear();
    }

    void sendEcho(std::uint64_t id) {
        const auto echo = std::find_if(echoes_.begin(), echoes_.end(),
                                       [id](const Echo& e) { return e.id == id; });
        if (echo == echoes_.end()) {
            return;
        }
        if (echo->socket != nullptr) {
            echo->socket->writeDatagram(echo->reply, echo->sender, echo->port);
        }
        echoes_.erase(echo);
    }

private:
    struct Echo {
        std::uint64_t id;
        QUdpSocket* socket;
        QHostAddress sender;
        quint16 port;
        QByteArray reply;
    };

    void adopt(std::unique_ptr<QUdpSocket> socket) {
        QUdpSocket* raw = socket.release();
        sockets_.push_back(raw);
        QObject::connect(raw, &QUdpSocket::readyRead, this, [this, raw] { readPending(*raw); });
    }

    void deliver(std::function<void(KeyerLink&)> call) {
        KeyerLink& keyer = keyer_;
        QMetaObject::invokeMethod(
            &context_, [&keyer, call = std::move(call)] { call(keyer); }, Qt::QueuedConnection);
    }

    void readPending(QUdpSocket& socket) {
        while (socket.hasPendingDatagrams()) {
            const qint64 size = socket.pendingDatagramSize();
            if (size < 0 || static_cast<std::size_t>(size) > kLargestPacket) {
                // Read into nothing: the datagram is dropped unread.
                socket.readDatagram(nullptr, 0);
                ++counters_.oversized;
                continue;
            }
            const QNetworkDatagram datagram = socket.receiveDatagram(kLargestPacket);
            if (!gate_.admit(steadyNow())) {
                ++counters_.flooded;
                continue;
            }
            handle(datagram, socket);
        }
    }

    void handle(const QNetworkDatagram& datagram, QUdpSocket& socket) {
        const QByteArray bytes = datagram.data();
        const ParsedPacket parsed = parsePacket(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        counters_.droppedCharacters += parsed.droppedCharacters;
        if (parsed.outcome != ParsedPacket::Outcome::Taken) {
            ++counters_.malformed;
            return;
        }
        if (std::holds_alternative<Declined>(parsed.request)) {
            ++counters_.declined;
            return;
        }
        ++counters_.taken;
        std::visit([&](const auto& request) { act(request, datagram, socket); }, parsed.request);
    }

    void remember(std::uint64_t id, const QNetworkDatagram& datagram, QUdpSocket& socket,
                  QByteArray reply) {
        if (echoes_.size() == kMostEchoes) {
            echoes_.pop_front();
        }
        echoes_.push_back({id, &socket, datagram.senderAddress(),
                           static_cast<quint16>(datagram.senderPort()), std::move(reply)});
    }

    void act(const KeyText& text, const QNetworkDatagram& datagram, QUdpSocket& socket) {
        const std::uint64_t id = ++lastId_;
        if (text.echo) {
            // The text it sent, less the mark that asked for the answer.
            QByteArray reply = datagram.data();
            reply.chop(1);
            remember(id, datagram, socket, reply + "\r\n");
        } else if (echoNext_) {
            remember(id, datagram, socket, "h" + QByteArray::fromStdString(*echoNext_) + "\r\n");
        }
        echoNext_.reset();
        deliver([text, id](KeyerLink& keyer) { keyer.keyText(text, id); });
    }
    void act(const Reset&, const QNetworkDatagram&, QUdpSocket&) {
        echoNext_.reset();
        deliver([](KeyerLink& keyer) { keyer.resetKeyer(); });
    }
    void act(const Abort&, const QNetworkDatagram&, QUdpSocket&) {
        deliver([](KeyerLink& keyer) { keyer.abortKeying(); });
    }
    void act(const WordMode&, const QNetworkDatagram&, QUdpSocket&) {
        deliver([](KeyerLink& keyer) { keyer.setWordMode(); });
    }
    void act(const SetSpeed& r, const QNetworkDatagram&, QUdpSocket&) {
        deliver([wpm = r.wpm](KeyerLink& keyer) { keyer.setSpeed(wpm); });
    }
    void act(const SetTone& r, const QNetworkDatagram&, QUdpSocket&) {
        deliver([hz = r.hz](KeyerLink& keyer) { keyer.setTone(hz); });
    }
    void act(const SetWeight& r, const QNetworkDatagram&, QUdpSocket&) {
        deliver([weight = r.weight](KeyerLink& keyer) { keyer.setWeight(weight); });
    }
    void act(const SetPtt& r, const QNetworkDatagram&, QUdpSocket&) {
        deliver([on = r.on](KeyerLink& keyer) { keyer.setPtt(on); });
    }
    void act(const Tune& r, const QNetworkDatagram&, QUdpSocket&) {
        deliver([seconds = r.seconds](KeyerLink& keyer) { keyer.tune(seconds); });
    }
    void act(const SetVolume& r, const QNetworkDatagram&, QUdpSocket&) {
        deliver([percent = r.percent](KeyerLink& keyer) { keyer.setVolume(percent); });
    }
    void act(const EchoNext& r, const QNetworkDatagram&, QUdpSocket&) { echoNext_ = r.text; }
    void act(const Declined&, const QNetworkDatagram&, QUdpSocket&) {}

    KeyerLink& keyer_;
    QObject& context_;
    Counters& counters_;
    PacketGate gate_;
    std::vector<QUdpSocket*> sockets_;
    std::deque<Echo> echoes_;
    std::optional<std::string> echoNext_;
    std::uint64_t lastId_ = 0;
};

LoggerLink::LoggerLink(KeyerLink& keyer, QObject& context)
    : counters_(std::make_unique<Counters>()), thread_(std::make_unique<QThread>()),
      worker_(new Worker(keyer, context, *counters_)) {
    thread_->setObjectName(QStringLiteral("logger link"));
    worker_->moveToThread(thread_.get());
    QObject::connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

LoggerLink::~LoggerLink() {
    thread_->quit();
    thread_->wait();
}

void LoggerLink::start(const LinkSettings& settings) {
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, settings] { worker->listen(settings); }, Qt::QueuedConnection);
}

void LoggerLink::stop() {
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->close(); }, Qt::QueuedConnection);
}

void LoggerLink::keyed(std::uint64_t id) {
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, id] { worker->sendEcho(id); }, Qt::QueuedConnection);
}

LinkCounters LoggerLink::counters() const {
    return {counters_->taken.load(),    counters_->oversized.load(),
            counters_->flooded.load(),  counters_->malformed.load(),
            counters_->declined.load(), counters_->droppedCharacters.load()};
}

} // namespace tonewick::logger_link
