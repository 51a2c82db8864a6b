#include "qso/qso_partner.h"

#include "pileup/earliest.h"
#include "pileup/over_reading.h"
#include "sending/key_timing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tonewick::qso {

namespace {

constexpr int kClosingDits = 10;
constexpr double kLeastPitchApartHz = 120.0;
constexpr double kPitchSpreadHz = 300.0;
// How far from the learner's speed a partner sends, level by level (standard deviation).
constexpr std::array<double, 3> kSpeedSpread = {0.0, 0.08, 0.15};
constexpr int kFadingLevel = 2;
constexpr int kSecondStationLevel = 3;
constexpr int kNoon = 12;
constexpr int kEvening = 18;

const QsoKind& kindIn(const QsoData& data, const std::string& id) {
    const QsoKind* kind = data.kind(id);
    if (kind == nullptr) {
        throw std::invalid_argument("The QSO data has no kind " + id + ".");
    }
    return *kind;
}

int levelOf(const QsoSetup& setup) {
    return std::clamp(setup.level, 1, static_cast<int>(kSpeedSpread.size()));
}

Time closingPauseOf(const QsoSetup& setup) {
    return setup.closingPause > Time{} ? setup.closingPause
                                       : kClosingDits * sending::unitAt(setup.learnerWpm);
}

std::string greetingAt(int hour) {
    return hour < kNoon ? "GM" : hour < kEvening ? "GA" : "GE";
}

// Never on the learner's own pitch, nor on another station's.
double apartFrom(double pitch, double other) {
    if (std::abs(pitch - other) >= kLeastPitchApartHz) {
        return pitch;
    }
    return other + (pitch >= other ? kLeastPitchApartHz : -kLeastPitchApartHz);
}

pileup::StationVoice voiceFor(const QsoSetup& setup, std::mt19937_64& engine) {
    pileup::VoiceSpread spread;
    spread.learnerWpm = setup.learnerWpm;
    spread.speedSpread = kSpeedSpread[static_cast<std::size_t>(levelOf(setup) - 1)];
    spread.pitchSpreadHz = kPitchSpreadHz;
    spread.qsb = levelOf(setup) >= kFadingLevel;
    pileup::StationVoice voice = pileup::drawVoice(spread, engine);
    voice.pitchOffsetHz = apartFrom(voice.pitchOffsetHz, 0.0);
    return voice;
}

// The call the learner signs: after DE, else the first call that is not the partner's own;
// none that holds a character the partner could not read.
std::string callOf(const QsoOverReading& reading, const std::string& own) {
    const auto readable = [](const std::string& call) {
        return !call.empty() && call.find('*') == std::string::npos;
    };
    if (readable(reading.sender) && !pileup::callCloseness(reading.sender, own)) {
        return reading.sender;
    }
    for (const std::string& call : reading.calls) {
        if (readable(call) && !pileup::callCloseness(call, own)) {
            return call;
        }
    }
    return {};
}

std::string askedWords(const std::vector<Item>& items) {
    std::vector<std::string_view> words;
    for (const Item item : items) {
        if (std::ranges::find(words, infoOf(item).asked) == words.end()) {
            words.push_back(infoOf(item).asked);
        }
    }
    std::string text;
    for (const std::string_view word : words) {
        text += (text.empty() ? "" : " ") + std::string(word);
    }
    return text;
}

} // namespace

QsoPartner::QsoPartner(std::shared_ptr<const QsoData> data, QsoSetup setup)
    : data_(std::move(data)), setup_(std::move(setup)), kind_(kindIn(*data_, setup_.kind)),
      engine_(setup_.seed), assembler_(kind_.pause),
      stage_(setup_.partnerCallsCq ? Stage::Calling : Stage::Listening) {
    assembler_.closeSooner(closesOver, closingPauseOf(setup_));
    // In an activation it is the one calling CQ that is out in a park or on a summit.
    const OperatorDraw draw{&kind_, levelOf(setup_), setup_.partnerCallsCq};
    const int stations = setup_.secondStation && levelOf(setup_) >= kSecondStationLevel ? 2 : 1;
    for (int i = 0; i < stations; ++i) {
        operators_.push_back(drawOperator(*data_, draw, engine_));
        pileup::StationVoice voice = voiceFor(setup_, engine_);
        if (i > 0 && std::abs(voice.pitchOffsetHz - stations_[0].voice().pitchOffsetHz) <
                         kLeastPitchApartHz) {
            voice.pitchOffsetHz = -voice.pitchOffsetHz;
        }
        stations_.emplace_back(i + 1, operators_.back().call, voice);
    }
    // A station that calls along with the learner is never the one worked.
    stationChosen_ = setup_.partnerCallsCq || stations_.size() == 1;
    if (setup_.partnerCallsCq) {
        sendOver(partner_, overs().front(), setup_.start);
        cqsSent_ = 1;
    }
}

const std::vector<std::string>& QsoPartner::overs() const {
    return setup_.partnerCallsCq ? kind_.oversCalling : kind_.oversAnswering;
}

void QsoPartner::hear(const pileup::OnAirCharacter& character) {
    runUntil(character.start);
    if (character.character != ' ') {
        continuing_ = continuing_ || pending_.has_value();
        if (!assembler_.sending()) {
            breakIn(character.start);
        }
    }
    assembler_.hear(character);
}

void QsoPartner::endOver(Time at) {
    assembler_.end(at);
}

void QsoPartner::keyDown(Time at) {
    runUntil(at);
    assembler_.keyDown(at);
    breakIn(at);
    lastKeyDown_ = std::max(lastKeyDown_, at);
}

// The learner sends over the stations: what has not begun waits, and what sounds stops there.
void QsoPartner::breakIn(Time at) {
    air_.dropFrom(at);
    quietFrom_ = std::min(quietFrom_, at);
}

std::vector<Transmission> QsoPartner::advance(Time now) {
    runUntil(now);
    return std::exchange(released_, {});
}

std::optional<Time> QsoPartner::nextEvent() const {
    const auto next = nextDue();
    return next ? std::optional(next->first) : std::nullopt;
}

// The answer waits while the learner sends on, and for a pause after a key that went down
// since the over ended; then the partner's own delay.
std::optional<Time> QsoPartner::replyDue() const {
    if (!pending_ || continuing_ || assembler_.sending()) {
        return std::nullopt;
    }
    Time from = pendingEnd_;
    if (lastKeyDown_ > pendingEnd_) {
        from = std::max(from, lastKeyDown_ + Time(kind_.pause));
    }
    return from + stations_[partner_].voice().replyDelay;
}

std::optional<Time> QsoPartner::quietDue(Time after) const {
    if (pending_ || assembler_.pending() || !air_.empty()) {
        return std::nullopt;
    }
    return std::max({quietFrom_, lastOverEnd_, lastKeyDown_}) + after;
}

std::optional<std::pair<Time, QsoPartner::Event>> QsoPartner::nextDue() const {
    pileup::Earliest<Event> next;
    next.consider(assembler_.endsAt(), Event::OverEnd);
    next.consider(replyDue(), Event::Reply);
    next.consider(air_.nextStart(), Event::Release);
    if (stage_ == Stage::Calling) {
        next.consider(quietDue(setup_.cqAgainAfter), Event::CqAgain);
    } else if (stage_ == Stage::Closing) {
        next.consider(quietDue(setup_.endAfter), Event::Ending);
    }
    return next.next();
}

void QsoPartner::runUntil(Time now) {
    for (auto next = nextDue(); next && next->first <= now; next = nextDue()) {
        const Time at = next->first;
        switch (next->second) {
        case Event::OverEnd:
            if (const auto over = assembler_.take(at)) {
                takeOver(*over);
            }
            break;
        case Event::Reply: {
            heard_.push_back({*pending_, readQsoOver(pending_->text, kind_)});
            pending_.reset();
            handle(heard_.back(), at);
            break;
        }
        case Event::Release:
            if (auto transmission = air_.release(at)) {
                quietFrom_ = std::max(quietFrom_, transmission->end);
                sent_.push_back(*transmission);
                released_.push_back(std::move(*transmission));
            }
            break;
        case Event::CqAgain:
            if (cqsSent_ >= setup_.cqs) {
                stage_ = Stage::Over;
            } else {
                sendAgain(partner_, at);
                ++cqsSent_;
            }
            break;
        case Event::Ending:
            stage_ = Stage::Over;
            break;
        }
    }
}

// An over the learner sent on with before the answer began is one with the part before it.
void QsoPartner::takeOver(const pileup::Over& over) {
    if (pending_) {
        pending_->text += " " + over.text;
        pending_->end = over.end;
    } else {
        pending_ = over;
    }
    pendingEnd_ = over.end;
    lastOverEnd_ = over.end;
    continuing_ = false;
}

void QsoPartner::handle(const HeardOver& heard, Time at) {
    switch (stage_) {
    case Stage::Calling:
        answerCall(heard.reading, at);
        break;
    case Stage::Listening:
        answerCq(heard.reading, at);
        break;
    case Stage::Working:
        work(heard.reading, at);
        break;
    case Stage::Closing:
        closeQso(heard.reading, at);
        break;
    case Stage::Over:
        break;
    }
}

void QsoPartner::answerCall(const QsoOverReading& reading, Time at) {
    takeItems(reading);
    const std::string call = callOf(reading, partner().call);
    if (call.empty()) {
        // "AGN?" after its CQ: the CQ again; a call it could not read: QRZ?
        if (reading.again && reading.calls.empty()) {
            sendAgain(partner_, at);
        } else if (!reading.words.empty()) {
            sendOver(partner_, "who", at);
        }
        return;
    }
    learnerCall_ = call;
    infoDue_ = true;
    stage_ = Stage::Working;
    sendNext(at);
    callAlong(at);
}

void QsoPartner::answerCq(const QsoOverReading& reading, Time at) {
    const std::string call = callOf(reading, partner().call);
    if (!reading.cq || call.empty()) {
        return; // no CQ, or none it could copy a call from: it listens on
    }
    takeItems(reading);
    learnerCall_ = call;
    infoDue_ = true;
    stage_ = Stage::Working;
    sendOver(partner_, overs().front(), at);
    for (std::size_t i = 1; i < stations_.size(); ++i) {
        sendOver(i, overs().front(), at + stations_[i].voice().replyDelay);
    }
}

void QsoPartner::work(const QsoOverReading& reading, Time at) {
    if (!stationChosen_ && reading.again && reading.addressee.empty()) {
        // Both stations that answered the CQ call again.
        for (std::size_t i = 0; i < stations_.size(); ++i) {
            sendAgain(i, at + (i == partner_ ? Time{} : stations_[i].voice().replyDelay));
        }
        return;
    }
    chooseStation(reading);
    const std::string call = callOf(reading, partner().call);
    if (!reading.sender.empty() && call == reading.sender) {
        learnerCall_ = call;
    }
    takeItems(reading);
    if (answerRequest(reading, at)) {
        return;
    }
    if (infoDue_) {
        const std::vector<Item> missing = missingItems();
        if (!missing.empty()) {
            const bool nothingRead = missing.size() == kind_.learnerGives.size();
            if (nothingRead && reading.items.empty()) {
                sendOver(partner_, "again", at);
            } else {
                sendOver(partner_, "repeat", at, {{"items", askedWords(missing)}});
            }
            return;
        }
        infoDue_ = false;
    }
    sendNext(at);
}

void QsoPartner::closeQso(const QsoOverReading& reading, Time at) {
    takeItems(reading);
    if (!answerRequest(reading, at)) {
        stage_ = Stage::Over;
    }
}

// AGN, RPT NAME, QRS: answered before anything else, and the QSO goes on from there.
bool QsoPartner::answerRequest(const QsoOverReading& reading, Time at) {
    if (reading.slower) {
        stations_[partner_].slowDown();
    }
    if (reading.faster) {
        stations_[partner_].speedUp();
    }
    if (!reading.asked.empty()) {
        // What the over gave, and lacked, is asked for along with the answer.
        const bool gaveSome = infoDue_ && !reading.items.empty();
        sendGives(reading.asked, gaveSome ? missingItems() : std::vector<Item>{}, at);
        return true;
    }
    if (reading.again || ((reading.slower || reading.faster) && !reading.content)) {
        sendAgain(partner_, at);
        return true;
    }
    return false;
}

// The first over after two stations answered a CQ says which the learner works.
void QsoPartner::chooseStation(const QsoOverReading& reading) {
    if (stationChosen_ || reading.addressee.empty()) {
        return;
    }
    const std::size_t other = 1 - partner_;
    const auto mine = pileup::callCloseness(reading.addressee, stations_[partner_].call());
    const auto theirs = pileup::callCloseness(reading.addressee, stations_[other].call());
    if (theirs && (!mine || *theirs < *mine)) {
        partner_ = other;
    }
    stationChosen_ = true;
}

// A value it is sure of replaces what it had; one it is unsure of only fills a gap.
void QsoPartner::takeItems(const QsoOverReading& reading) {
    for (const auto& [item, copy] : reading.items) {
        const auto known = copied_.find(item);
        if (kind_.wants(item) && (known == copied_.end() || copy.sure || !known->second.sure)) {
            copied_[item] = copy;
        }
    }
}

std::vector<Item> QsoPartner::missingItems() const {
    std::vector<Item> missing;
    for (const Item item : kind_.learnerGives) {
        const auto known = copied_.find(item);
        if (known == copied_.end() || !known->second.sure) {
            missing.push_back(item);
        }
    }
    return missing;
}

void QsoPartner::sendNext(Time at) {
    if (step_ + 1 >= overs().size()) {
        stage_ = Stage::Closing;
        return;
    }
    ++step_;
    sendOver(partner_, overs()[step_], at);
    if (step_ + 1 == overs().size()) {
        lastSent_ = true;
        stage_ = Stage::Closing;
    }
}

void QsoPartner::sendOver(std::size_t station, const std::string& over, Time at, Fill fill) {
    Fill all = fillFor(station);
    for (auto& [name, value] : fill) {
        all[name] = std::move(value);
    }
    if (const auto text = data_->phrases.draw(kind_.id, over, levelOf(setup_), all, engine_)) {
        air_.add(stations_[station].send(*text, at));
    }
}

void QsoPartner::sendGives(const std::vector<Item>& asked, const std::vector<Item>& missing,
                           Time at) {
    std::string items;
    for (const Item item : asked) {
        const auto part = data_->phrases.draw(kind_.id, infoOf(item).word, levelOf(setup_),
                                              fillFor(partner_), engine_);
        if (part) {
            items += (items.empty() ? "" : " = ") + *part;
        }
    }
    if (!missing.empty()) {
        Fill fill = fillFor(partner_);
        fill["items"] = askedWords(missing);
        if (const auto also =
                data_->phrases.draw(kind_.id, "also", levelOf(setup_), fill, engine_)) {
            items += " " + *also;
        }
    }
    sendOver(partner_, "gives", at, {{"items", items}});
}

void QsoPartner::sendAgain(std::size_t station, Time at) {
    if (!stations_[station].lastSent().empty()) {
        std::string text = stations_[station].lastSent();
        air_.add(stations_[station].send(std::move(text), at));
    }
}

// The second station calls the partner along with the learner.
void QsoPartner::callAlong(Time at) {
    for (std::size_t i = 0; i < stations_.size(); ++i) {
        if (i != partner_) {
            sendOver(i, kind_.oversAnswering.front(), at + stations_[i].voice().replyDelay,
                     {{"other", partner().call}});
        }
    }
}

Fill QsoPartner::fillFor(std::size_t station) const {
    const QsoOperator& op = operators_[station];
    Fill fill = op.facts;
    fill["rst"] = op.sent(Item::Rst);
    fill["nr"] = op.sent(Item::Number);
    fill["own"] = op.call;
    fill["other"] = learnerCall_;
    fill["greeting"] = greetingAt(setup_.hour);
    const auto sure = [this](Item item) {
        const auto known = copied_.find(item);
        return known != copied_.end() && known->second.sure ? known->second.value : std::string();
    };
    fill["other_name"] = sure(Item::Name);
    fill["other_qth"] = kind_.wants(Item::Qth) ? sure(Item::Qth) : sure(Item::State);
    return fill;
}

} // namespace tonewick::qso
