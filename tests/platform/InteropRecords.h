#pragma once
// C++ records shaped like the classes of tests/platform/interop/Interop.cs, and the same
// values, case by case.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stack>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Nrbf.h"

namespace dusk::interop {

using platform::Array;
using platform::DateTime;
using platform::Decimal;
using platform::Dictionary;
using platform::Object;
using platform::TimeSpan;

enum class StatType : int32_t { Health, Damage, AttackSpeed, CriticalChance };
DUSK_ENUM(StatType, "StatType", Health, Damage, AttackSpeed, CriticalChance)
enum class RaceType : int32_t { All, Necromancer, Zombie, Skeletal, Ethereal, Vampiric };
DUSK_ENUM(RaceType, "Quillmoss.Viri.RaceType", All, Necromancer, Zombie, Skeletal, Ethereal,
          Vampiric)
enum class GeneratorType : int32_t { Zombie = 0, Skeleton = 1, None = 12, BattleNecromancer = 13 };
DUSK_ENUM(GeneratorType, "Quillmoss.Viri.GeneratorType", Zombie, Skeleton, None, BattleNecromancer)

struct ArrayIndex2D {
    int32_t i = 0, j = 0;
    bool operator==(const ArrayIndex2D&) const = default;
};
DUSK_VALUE_RECORD(ArrayIndex2D, "ArrayIndex2D", (i, j))

struct DataEntry {
    std::string Key;
    Object Data;
    bool operator==(const DataEntry&) const = default;
};
DUSK_RECORD(DataEntry, "DataEntry", (), (Key, Data))

struct SaveFile {
    bool operator==(const SaveFile&) const = default;
};
DUSK_RECORD(SaveFile, "Quillmoss.Viri.SaveFile", (), ())

struct MinionStat {
    StatType Type{};
    double Amount = 0;
    bool operator==(const MinionStat&) const = default;
};
DUSK_RECORD(MinionStat, "Quillmoss.Viri.Inventory.MinionStat", (), (Type, Amount))
struct ItemStat : MinionStat {
    RaceType Race{};
    bool operator==(const ItemStat&) const = default;
};
DUSK_RECORD(ItemStat, "Quillmoss.Viri.Inventory.ItemStat", (MinionStat), (Race))

struct Item {
    std::string ID;
    int32_t Index = 0, Rank = 0, Level = 0;
    ArrayIndex2D SpriteIndex;
    std::vector<ItemStat> Stats;
    std::vector<GeneratorType> MinionsAvailable;
    bool Locked = false, Seen = false;
    bool operator==(const Item&) const = default;
};
DUSK_RECORD(Item, "Quillmoss.Viri.Inventory.Item", (),
            (ID, Index, Rank, Level, SpriteIndex, Stats, MinionsAvailable, Locked, Seen))

struct BagSlot {
    std::string ID;
    std::shared_ptr<interop::Item> Item;  // shared between a bag and its child bags
    int32_t Amount = 0;
};
DUSK_RECORD(BagSlot, "Quillmoss.Viri.Inventory.BagSlot", (), (ID, Item, Amount))
struct Bag {
    int32_t Size = 64;
    std::vector<BagSlot> Items;
};
DUSK_RECORD(Bag, "Quillmoss.Viri.Inventory.Bag", (), (Size, Items))

struct InventorySaveFile : SaveFile {
    int32_t CardsBagLevel = 0;
    Dictionary<std::string, Bag> Bags;
};
DUSK_RECORD(InventorySaveFile, "Quillmoss.Viri.InventorySaveFile", (SaveFile),
            (CardsBagLevel, Bags))

struct Primitives {
    bool b = false;
    uint8_t u8 = 0;
    int8_t i8 = 0;
    char16_t c1 = 0, c2 = 0, c3 = 0;
    int16_t i16 = 0;
    int32_t i32 = 0;
    int64_t i64 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    float f = 0;
    double d = 0, inf = 0;
    Decimal m1, m2, m3;
    DateTime utc, local, plain, min, max;
    TimeSpan span, negative;
    std::string text, empty;
    std::optional<std::string> none;
    std::string unicode, longText;
    bool operator==(const Primitives&) const = default;
};
DUSK_RECORD(Primitives, "Quillmoss.Tests.Primitives", (),
            (b, u8, i8, c1, c2, c3, i16, i32, i64, u16, u32, u64, f, d, inf, m1, m2, m3, utc, local,
             plain, min, max, span, negative, text, empty, none, unicode, longText))

struct Point {
    int32_t X = 0, Y = 0;
    bool operator==(const Point&) const = default;
};
DUSK_RECORD(Point, "Quillmoss.Tests.Point", (), (X, Y))

struct Collections {
    std::vector<int32_t> ints;
    std::vector<std::string> strings;
    std::vector<Point> points;
    std::set<std::string> names;
    std::unordered_set<int32_t> numbers;
    std::stack<int64_t> stack;
    std::stack<std::string> words;
    Dictionary<std::string, int32_t> counts;
    Dictionary<int32_t, std::string> byNumber;
    std::map<std::string, Point> pointsByName;
    Array<int32_t> intArray;
    Array<std::string> stringArray;
    Array<Point> pointArray;
    Array<bool> flags;
    Array<double> doubles;
    std::vector<std::vector<int32_t>> nested;
    bool operator==(const Collections&) const = default;
};
DUSK_RECORD(Collections, "Quillmoss.Tests.Collections", (),
            (ints, strings, points, names, numbers, stack, words, counts, byNumber, pointsByName,
             intArray, stringArray, pointArray, flags, doubles, nested))

struct Enums {
    RaceType race{};
    GeneratorType generator{};
    std::vector<RaceType> races;
    Array<RaceType> raceArray;
    std::set<RaceType> raceSet;
    Dictionary<RaceType, int32_t> perRace;
    Dictionary<std::string, RaceType> byName;
    bool operator==(const Enums&) const = default;
};
DUSK_RECORD(Enums, "Quillmoss.Tests.Enums", (),
            (race, generator, races, raceArray, raceSet, perRace, byName))

struct Inner {
    std::string Name;
    int32_t Value = 0;
    bool operator==(const Inner&) const = default;
};
DUSK_RECORD(Inner, "Quillmoss.Tests.Outer+Inner", (), (Name, Value))
struct Outer {
    std::optional<Inner> first, second, missing;
    Array<std::optional<Inner>> many;
    bool operator==(const Outer&) const = default;
};
DUSK_RECORD(Outer, "Quillmoss.Tests.Outer", (), (first, second, missing, many))

struct Base {
    int32_t baseValue = 0;
    std::optional<std::string> baseName;
    bool operator==(const Base&) const = default;
};
DUSK_RECORD(Base, "Quillmoss.Tests.Base", (), (baseValue, baseName))
struct Derived : Base {
    int32_t ownValue = 0;
    DateTime Date;
    bool operator==(const Derived&) const = default;
};
DUSK_RECORD(Derived, "Quillmoss.Tests.Derived", (Base), (ownValue, Date))
DUSK_PROPERTIES(Derived, Date)

struct Nested {
    Outer outer;
    Derived derived;
    ArrayIndex2D index;
    Array<ArrayIndex2D> indexes;
    std::vector<Derived> derivedList;
    bool operator==(const Nested&) const = default;
};
DUSK_RECORD(Nested, "Quillmoss.Tests.Nested", (), (outer, derived, index, indexes, derivedList))

struct Link {
    std::string Name;
    std::shared_ptr<Link> Next, Partner;
};
DUSK_RECORD(Link, "Quillmoss.Tests.Link", (), (Name, Next, Partner))
struct Identity {
    std::shared_ptr<Link> a, b, c;
    std::vector<std::shared_ptr<Link>> all;
};
DUSK_RECORD(Identity, "Quillmoss.Tests.Identity", (), (a, b, c, all))

struct Objects {
    Object none, number, text, real, when, flag, point, race, longNumber;
    Array<Object> mixed;
    Dictionary<std::string, Object> bag;
    bool operator==(const Objects&) const = default;
};
DUSK_RECORD(Objects, "Quillmoss.Tests.Objects", (),
            (none, number, text, real, when, flag, point, race, longNumber, mixed, bag))

struct Empties {
    std::vector<int32_t> emptyList;
    std::optional<std::vector<std::string>> nullList;
    Dictionary<std::string, int32_t> emptyMap;
    std::set<std::string> emptySet;
    std::stack<int32_t> emptyStack;
    Array<int32_t> emptyArray;
    std::optional<Array<int32_t>> nullArray;
    std::string emptyText;
    bool operator==(const Empties&) const = default;
};
DUSK_RECORD(Empties, "Quillmoss.Tests.Empties", (),
            (emptyList, nullList, emptyMap, emptySet, emptyStack, emptyArray, nullArray, emptyText))

struct NullRuns {
    Array<std::optional<std::string>> sparse;
    Array<Object> objects;
    std::vector<std::optional<std::string>> names;
    Array<std::shared_ptr<Point>> points;
};
DUSK_RECORD(NullRuns, "Quillmoss.Tests.NullRuns", (), (sparse, objects, names, points))

// ---- the values ---------------------------------------------------------------------------

inline constexpr int64_t kSomeTicks = 638447943101230000;

inline Primitives MakePrimitives() {
    Primitives p;
    p.b = true;
    p.u8 = 200;
    p.i8 = -100;
    p.c1 = u'A';
    p.c2 = u'\u00e9';
    p.c3 = u'\u20ac';
    p.i16 = -30000;
    p.i32 = -2000000000;
    p.i64 = -9000000000000000000LL;
    p.u16 = 60000;
    p.u32 = 4000000000u;
    p.u64 = 18000000000000000000ULL;
    p.f = 1.1f;
    p.d = -2.5e-300;
    p.inf = std::numeric_limits<double>::infinity();
    p.m1 = Decimal::Parse("12.50");
    p.m2 = Decimal::Parse("-0.0001");
    p.m3 = Decimal::Parse("79228162514264337593543950335");
    p.utc = {kSomeTicks, DateTime::Kind::Utc};
    p.local = {kSomeTicks, DateTime::Kind::Local};
    p.plain = {1, DateTime::Kind::Unspecified};
    p.min = DateTime::Min();
    p.max = DateTime::Max();
    p.span = {900000000};
    p.negative = {-36000000001};
    p.text = "hello";
    p.unicode = "h\u00e9llo w\u00f6rld \U0001F600";
    p.longText = std::string(300, 'x');
    return p;
}

inline Collections MakeCollections() {
    Collections c;
    c.ints = {1, -2, 3};
    c.strings = {"a", "", "c"};
    c.points = {{1, 2}, {3, 4}};
    c.names = {"alpha", "beta"};
    c.numbers = {7, 11, 13};
    for (int64_t v : {1, 2, 3}) c.stack.push(v);
    c.words.push("bottom");
    c.words.push("top");
    c.counts = {{"one", 1}, {"two", 2}};
    c.byNumber = {{5, "five"}, {-1, "minus"}};
    c.pointsByName = {{"p", {5, 6}}};
    c.intArray = {9, 8, 7};
    c.stringArray = {"x", "y"};
    c.pointArray = {Point{7, 8}};
    c.flags = {true, false, true};
    c.doubles = {0.5, -0.25};
    c.nested = {{1}, {}};
    return c;
}

inline Enums MakeEnums() {
    Enums e;
    e.race = RaceType::Vampiric;
    e.generator = GeneratorType::BattleNecromancer;
    e.races = {RaceType::Zombie, RaceType::All};
    e.raceArray = {RaceType::Ethereal};
    e.raceSet = {RaceType::Skeletal};
    e.perRace = {{RaceType::Necromancer, 4}};
    e.byName = {{"z", RaceType::Zombie}};
    return e;
}

inline Derived MakeDerived(int32_t b, std::optional<std::string> name, int32_t own, int64_t date) {
    Derived d;
    d.baseValue = b;
    d.baseName = std::move(name);
    d.ownValue = own;
    d.Date = {date, DateTime::Kind::Utc};
    return d;
}

inline Nested MakeNested() {
    Nested n;
    n.outer.first = Inner{"first", 1};
    n.outer.second = Inner{"second", 2};
    n.outer.many = {Inner{"m", 3}, std::nullopt};
    n.derived = MakeDerived(10, "base", 20, 5);
    n.index = {-1, -1};
    n.indexes = {ArrayIndex2D{1, 2}, ArrayIndex2D{3, 4}};
    n.derivedList = {MakeDerived(1, std::nullopt, 2, 3)};
    return n;
}

inline Identity MakeIdentity() {
    auto x = std::make_shared<Link>(), y = std::make_shared<Link>();
    x->Name = "x";
    y->Name = "y";
    x->Next = y;
    y->Next = x;
    x->Partner = x;
    return Identity{x, x, y, {y, x, y}};
}

// Links may point at each other; shared pointers in a ring are never freed, so tests and the
// fuzz target cut the ring when done.
inline void BreakCycles(Identity& id) {
    std::vector<std::shared_ptr<Link>> seen;
    std::vector<std::shared_ptr<Link>> todo{id.a, id.b, id.c};
    todo.insert(todo.end(), id.all.begin(), id.all.end());
    while (!todo.empty()) {
        auto l = todo.back();
        todo.pop_back();
        if (!l || std::find(seen.begin(), seen.end(), l) != seen.end()) continue;
        seen.push_back(l);
        todo.push_back(l->Next);
        todo.push_back(l->Partner);
    }
    for (auto& l : seen) l->Next = l->Partner = nullptr;
}

inline Objects MakeObjects() {
    Objects o;
    o.number = 42;
    o.text = "boxed";
    o.real = 2.5;
    o.flag = true;
    o.when = DateTime{kSomeTicks, DateTime::Kind::Utc};
    o.point = Point{9, 10};
    o.race = RaceType::Ethereal;
    o.longNumber = int64_t{5000000000};
    o.mixed = {Object(1), Object("two"), Object(), Object(Point{3, 3}), Object(RaceType::All)};
    o.bag = {{"n", Object(1)}, {"p", Object(Point{0, 1})}, {"nothing", Object()}};
    return o;
}

inline InventorySaveFile MakeInventory() {
    InventorySaveFile inv;
    inv.CardsBagLevel = 3;
    auto item = std::make_shared<Item>();
    item->ID = "battle-necromancer";
    item->Rank = 6;
    item->Level = 12;
    item->SpriteIndex = {1, 0};
    ItemStat stat;
    stat.Type = StatType::Damage;
    stat.Amount = 12.5;
    stat.Race = RaceType::All;
    item->Stats = {stat};
    item->MinionsAvailable = {GeneratorType::Skeleton};
    item->Locked = true;
    Bag bag;
    bag.Size = 1;
    bag.Items = {BagSlot{item->ID, item, 1}};
    Bag cards;
    cards.Items = {BagSlot{item->ID, item, -3}};
    inv.Bags["/Saves/Bags/Necromancer.bag"] = bag;
    inv.Bags["/Saves/Bags/Cards.bag"] = cards;
    return inv;
}

inline std::vector<DataEntry> MakeCloud() {
    return {DataEntry{"inventory.save", Object(MakeInventory())},
            DataEntry{"point", Object(Point{1, 1})}, DataEntry{"broken", Object()}};
}

inline Dictionary<std::string, Object> MakeQueue() {
    return {{"inventory.save", Object(MakeInventory())}, {"point", Object(Point{2, 3})}};
}

inline Empties MakeEmpties() {
    Empties e;
    return e;
}

inline NullRuns MakeNullRuns() {
    NullRuns r;
    r.sparse.resize(600);
    r.sparse[0] = "first";
    r.sparse[300] = "middle";
    r.sparse[599] = "last";
    r.objects = {Object(),    Object(), Object(1), Object(),
                 Object("s"), Object(), Object(),  Object()};
    r.names = {std::nullopt, "b", std::nullopt, std::nullopt};
    r.points = {nullptr, std::make_shared<Point>(Point{1, 2}), nullptr};
    return r;
}

}  // namespace dusk::interop
