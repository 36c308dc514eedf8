/*
 * Checks how classes describe themselves to the reflection layer, and what can then be done
 * through the descriptions alone: finding members and markers, calling methods, linking events,
 * and turning records into JSON and back. The small classes below exist for this; their REFLECT
 * blocks are the input, and the tests compare what TypeOf, GetType, Value, ToJson and FromJson
 * make of them. Which names a derived class hides, and what it inherits, is the common thread of
 * the first two tests.
 */
#include <gmock/gmock.h>

#include "platform/reflection/reflect.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Label : Marker {
    explicit Label(std::string value) : text(std::move(value)) {}
    std::string text;
};

struct OwnClassOnly : Marker {
    // Keeps the marker on the class that carries it: Cat does not have it, though it has the
    // inherited Label.
    bool IsInherited() const override { return false; }
};

struct IPet : virtual Object {};

// Object is a virtual base here and in IPet, so a Cat, which derives from both, holds a single
// Object.
struct Animal : virtual Object {
    static void Describe(TypeBuilder<Animal>& type);
    void Feed(int grams) { eaten += grams; }
    void Rest() {}

    int eaten = 0;
    Event<int, const std::string&> onCall;
};

REFLECT(Animal) {
    type.Mark<Label>("alive");
    type.Mark<OwnClassOnly>();
    type.StaticText("UI", "Windows/Animal");
    // Markers of the same type add up in order, so the last one found is "b".
    type.Field("eaten", &Animal::eaten).Mark<Label>("a").Mark<Label>("b");
    type.Method("Feed", &Animal::Feed);
    type.Method("Rest", &Animal::Rest);
    type.Event("onCall", &Animal::onCall);
}

struct Cat : Animal, IPet {
    static void Describe(TypeBuilder<Cat>& type);
    bool IsHungry() const { return eaten < 10; }
    void FeedTwice(int grams) { eaten += 2 * grams; }

    Handle<IPet> mate;
};

REFLECT(Cat) {
    type.Name("Zoo.Cat");
    type.Base<Animal, IPet>();
    type.Field("mate", &Cat::mate).Private();
    type.Property("hungry", &Cat::IsHungry);
    // Described as "Feed" but bound to FeedTwice, so a call by name shows by its amount which of
    // the two methods was reached.
    type.Method("Feed", &Cat::FeedTwice);
}

// Has no description of its own: it goes by its C++ name, and its members and methods are those of
// Cat.
struct Kitten : Cat {};

template <class Declarations>
std::vector<std::string> Names(const Declarations& declarations) {
    std::vector<std::string> names;
    names.reserve(declarations.size());
    for (const auto* declaration : declarations) names.push_back(declaration->name);
    return names;
}

TEST(Reflection, DescribesMembersMarkersAndBases) {
    const Type& cat = TypeOf<Cat>();
    EXPECT_EQ(Type::Find("Zoo.Cat"), &cat);
    EXPECT_EQ(Type::Find("Cat"), &cat);
    // Members of the base come first, then the class's own in the order of their description.
    EXPECT_THAT(Names(cat.Members()), ElementsAre("eaten", "mate", "hungry"));
    EXPECT_EQ(cat.FindMember("hungry")->kind, Member::Kind::Property);
    EXPECT_FALSE(cat.FindMember("mate")->isPublic);
    // For a handle, the declared type is the class it refers to, not the handle.
    EXPECT_EQ(&cat.FindMember("mate")->DeclaredType(), &TypeOf<IPet>());
    EXPECT_EQ(cat.FindMember("eaten")->FindMarkers<Label>().back()->text, "b");
    EXPECT_TRUE(cat.IsA(TypeOf<IPet>()));
    EXPECT_TRUE(cat.Has<Label>());
    EXPECT_FALSE(cat.Has<OwnClassOnly>());
    EXPECT_EQ(TypeOf<Animal>().StaticText("UI"), "Windows/Animal");
    // Unlike markers, static texts are not inherited.
    EXPECT_EQ(cat.StaticText("UI"), std::nullopt);
}

TEST(Reflection, DerivedMethodsHideAndEventsReachMethodsOfUndescribedClasses) {
    Animal source;
    Kitten kitten;
    const Type& type = kitten.GetType();
    EXPECT_EQ(type.FullName(), "Kitten");
    EXPECT_THAT(Names(type.Methods()), ElementsAre("Feed", "Rest"));

    // The event passes a number and a text, while the method takes only the number; the text is
    // dropped.
    Subscription link = source.GetType().FindEvent("onCall")->Connect(source, kitten, *type.FindMethod("Feed"));
    source.onCall.Raise(3, "ignored");
    link.Cancel();
    source.onCall.Raise(3, "ignored");

    // One raise reaches FeedTwice with 3 and adds 6. The base's Feed would give 3, and a link that
    // outlived Cancel would give 12.
    EXPECT_EQ(type.FindMember("eaten")->Get(kitten).As<int>(), 6);
    EXPECT_THROW(type.FindMember("hungry")->Set(kitten, true), std::invalid_argument);
    EXPECT_THROW(type.FindMethod("Feed")->Invoke(kitten, std::array{Value("fish")}), std::invalid_argument);
}

TEST(Value, HasATextFormAndAnIdentity) {
    EXPECT_EQ(Value(true).ToString(), "True");
    EXPECT_EQ(Value(0.1F).ToString(), "0.1");
    EXPECT_EQ(Value(7).As<float>(), 7);

    const Value text("a");
    EXPECT_TRUE(text.IsSame(Value(text)));
    // Equal content is not enough: a copy of a Value is the same, but a newly made text or number
    // is not.
    EXPECT_FALSE(text.IsSame("a"));
    EXPECT_FALSE(Value(5).IsSame(5));

    auto cat = std::make_shared<Cat>();
    // Made from a plain pointer, the value does not keep the cat alive, and so it is none once the
    // last shared pointer lets go.
    const Value weak(cat.get());
    EXPECT_TRUE(weak.IsSame(cat));
    EXPECT_TRUE(weak.Is<IPet*>());
    EXPECT_EQ(Value(cat).As<std::shared_ptr<Animal>>(), cat);
    cat.reset();
    EXPECT_TRUE(weak.IsNone());
}

struct Round {
    static void Describe(TypeBuilder<Round>& type);
    float time = 0;
    std::map<int, std::vector<int>> scores;
    std::optional<std::string> note;
    int secret = 0;
};

REFLECT(Round) {
    type.Field("time", &Round::time);
    type.Field("scores", &Round::scores);
    type.Field("note", &Round::note);
    type.Field("secret", &Round::secret).Private();
}

TEST(JsonRecords, KeepDeclarationOrderAndRefuseOtherShapes) {
    // The private field's 9 is left out, a map's whole-number keys become text, and an empty
    // optional becomes null.
    EXPECT_EQ(ToJson(Round{0.1F, {{3, {1, 2}}}, {}, 9}).dump(), R"({"time":0.1,"scores":{"3":[1,2]},"note":null})");

    Round round;
    FromJson(Json::parse(R"({"scores":{"1":[5]},"secret":4,"unknown":0})"), round);
    EXPECT_THAT(round.scores[1], ElementsAre(5));
    // Neither a private field nor an unknown key is an error when read; both are passed over, so
    // `secret` keeps its 0.
    EXPECT_EQ(round.secret, 0);

    // In turn: no object, a text for a number, a map key that is no number, and two numbers that
    // do not fit an int, the last being 2 to the power of 32.
    for (const char* bad : {"[]", R"({"time":"x"})", R"({"scores":{"a":[]}})", R"({"scores":{"1":[1e30]}})",
                            R"({"scores":{"1":[4294967296]}})"}) {
        EXPECT_THROW(FromJson(Json::parse(bad), round), JsonError) << bad;
    }
}

}  // namespace
}  // namespace platform
