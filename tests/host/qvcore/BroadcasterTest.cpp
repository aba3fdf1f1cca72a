// BroadcasterTest.cpp: broadcasts reach every listener, and listeners or the broadcaster may go
// away while one runs.
#include "qvcore/Broadcaster.h"
#include "qvcore/FourCC.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace QvCore;

namespace {

// Exercises broadcasts through counting listeners whose bodies may change the listener list, or
// destroy the broadcaster, in the middle of a call. A Hook counts each notification before it runs
// its body, and the body's result, or false without one, is what notify returns. The tests then
// compare the counts, the result of broadcast and the listener count. Broadcaster and listener
// know of each other, so both orders of destruction are covered as well.
class Hook : public Listener {
public:
    explicit Hook(std::function<bool(DataMessage&)> body = nullptr) : mBody(std::move(body)) {}
    bool notify(DataMessage& message) override {
        ++count;
        return mBody ? mBody(message) : false;
    }
    int count = 0;

private:
    std::function<bool(DataMessage&)> mBody;
};

TEST(Broadcaster, EveryListenerHearsOnceAndConsumptionIsReported) {
    Broadcaster source;
    Hook a, b([](DataMessage&m) { return m.getID() == fourCC("WzXt"); });
    source.addListener(&a);
    source.addListener(&b);
    // Adding the same listener again has no effect: the count stays 2, and two broadcasts give
    // a.count 2, not 4.
    source.addListener(&a);
    EXPECT_EQ(source.getListenerCount(), 2);
    // One true from any listener makes the result true: a answers false and b answers true for
    // this id only, so the next broadcast yields false.
    EXPECT_TRUE(source.broadcast(fourCC("WzXt")));
    EXPECT_FALSE(source.broadcast(fourCC("WzLc")));
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(b.count, 2);
}

TEST(Broadcaster, ListenersMayRemoveThemselvesAndOthersDuringABroadcast) {
    Broadcaster source;
    Hook second;
    Hook first([&](DataMessage&) {
        // Removes the running listener and one not yet reached. The loop must then neither call
        // second nor skip third.
        first.stopListening(source);
        source.removeListener(&second);
        return false;
    });
    Hook third;
    Hook late;
    Hook adder([&](DataMessage&) {
        source.addListener(&late); // heard from the next broadcast on
        return false;
    });
    for (Listener* l : std::initializer_list<Listener*>{&first, &second, &third, &adder})
        source.addListener(l);
    source.broadcast(fourCC("WzXt"));
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 0);
    EXPECT_EQ(third.count, 1);
    EXPECT_EQ(late.count, 0);
    source.broadcast(fourCC("WzXt"));
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(third.count, 2);
    EXPECT_EQ(late.count, 1);
    // The three are third, adder and late. The adder ran in both broadcasts, but its second add of
    // late is not counted twice.
    EXPECT_EQ(source.getListenerCount(), 3);
}

TEST(Broadcaster, ABroadcasterDestroyedByItsListenerStopsItsBroadcast) {
    auto source = std::make_unique<Broadcaster>();
    Hook killer([&](DataMessage&) {
        // The broadcaster dies while its own broadcast is still on the stack, yet that call must
        // return the killer's true and not go on to after.
        source.reset();
        return true;
    });
    Hook after;
    source->addListener(&killer);
    source->addListener(&after);
    EXPECT_TRUE(source->broadcast(fourCC("DELE")));
    EXPECT_EQ(after.count, 0);
    // killer's destructor would touch the dead source had it not been forgotten (ASan sees it).
}

TEST(Broadcaster, EachSideForgetsTheOtherWhenDestroyed) {
    Broadcaster source;
    {
        Hook gone;
        source.addListener(&gone);
    }
    EXPECT_EQ(source.getListenerCount(), 0);
    source.broadcast(fourCC("WzXt")); // nothing left to call
    Hook stays;
    {
        Broadcaster temporary;
        temporary.addListener(&stays);
        EXPECT_TRUE(stays.isListeningTo(temporary));
    }
    stays.stopListeningToAll(); // no dangling source to touch
}

TEST(DataMessage, CarriesItsIdDataAndSenderToOneListener) {
    int payload = 7;
    Broadcaster sender;
    DataMessage message(fourCC("WzCE"), &payload, &sender);
    Hook hook([&](DataMessage& m) {
        return m.getID() == fourCC("WzCE") && m.getData() == &payload && m.getSender() == &sender;
    });
    EXPECT_TRUE(message.send(hook));
}

} // namespace
