// The reference peer of the save-stream tests: classes shaped like our records, built with
// the same values as the C++ side (tests/platform/InteropRecords.h), written and read by the
// platform's binary formatter.
//   mono Assembly-CSharp.exe write DIR   writes DIR/<case>.bin for every case
//   mono Assembly-CSharp.exe check DIR   reads DIR/<case>.bin, compares field by field and
//                                        prints "<case> OK" or "<case> FAIL <what>"; cases
//                                        without a file are skipped
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

public enum StatType { Health, Damage, AttackSpeed, CriticalChance }

[Serializable] public struct ArrayIndex2D { public int i; public int j; }

[Serializable] public class DataEntry {
    public string Key;
    public object Data;
}

public enum CurrencyType { Nether = 0, Souls = 1, Blood = 2, Hearts = 3, Pages = 11, Scrolls = 12, TomesRandom = 18 }

namespace Quillmoss.Viri {
    [Serializable] public class CurrencyDouble { public CurrencyType type; public double amount; }
    [Serializable] public class IncomeRuntimeData {
        public int reliquaryCampaignLevel; public int reliquaryBloodLevel;
        public List<CurrencyDouble> stash = new List<CurrencyDouble>();
        public long lastUpdatedAt; public long lastCollectedAt;
        public bool maxed; public bool premiumUnlocked;
        public List<CurrencyDouble> tempStash = new List<CurrencyDouble>();
    }
    public enum RaceType { All, Necromancer, Zombie, Skeletal, Ethereal, Vampiric }
    public enum GeneratorType { Zombie = 0, Skeleton = 1, None = 12, BattleNecromancer = 13 }
    [Serializable] public class SaveFile { }
    [Serializable] public class InventorySaveFile : SaveFile {
        public int CardsBagLevel;
        public Dictionary<string, Inventory.Bag> Bags = new Dictionary<string, Inventory.Bag>();
    }
}

public enum StageDifficulty { Normal, Hard, Nightmare, Hell, Impossible }

namespace Quillmoss.Campaign {
    public enum StageState { Locked, Unlocked, Completed }
    [Serializable] public class StageProgress { public StageState state; public bool[] rewardsClaimed; }
    [Serializable] public class KingdomDifficultyProgress {
        public int kingdomID; public List<StageProgress> progress; public StageDifficulty difficulty;
    }
    [Serializable] public class NewCampaignSaveFile : Quillmoss.Viri.SaveFile {
        public int currentKingdom; public int currentDifficulty;
        public List<KingdomDifficultyProgress> progress;
    }
    [Serializable] public class BloodRiteSave { public List<int> collected; public bool unlocked; }
    [Serializable] public class TombsSave {
        public Quillmoss.Viri.RaceType selectedFaction; public int Zombie; public int Skeletal;
        public int Ethereal; public int Vampiric; public List<int> justCleared; public int Retries;
        public long resetDate; public int adsWatched;
    }
    [Serializable] public class EndlessReward {
        public RewardConfig Reward; public double UnlockDuration; public DateTime UnlockStartTime;
        public DateTime BoostTime; public double DropChance; public double CostBase;
    }
    [Serializable] public class EndlessSave : Quillmoss.Viri.SaveFile {
        public int MaxWave; public List<EndlessReward> Rewards; public EndlessReward LatestReward;
    }
}

namespace Quillmoss.Viri {
    [Serializable] public class GachaSaveFile : SaveFile {
        public RaceType CurrentRaceType; public int RaceTypeDate; public int FreeSummonDate;
    }
}

public enum RewardType { None, Currency, Item }
public enum ItemType { Necromancer, MinionCard, MinionFragment, Equipment, Misc, Chest, Skin }
[Serializable] public class RewardConfig {
    public RewardType type; public CurrencyType currencyType; public ItemType itemType;
    public int itemIndex; public int amount; public int rank; public int level;
    public ArrayIndex2D spriteIndex;
}

// The necromancer's gear and the wardrobe (no namespace: the game stores them so).
[Serializable] public class CharacterSaveFile : Quillmoss.Viri.SaveFile {
    public int BodyTier; public int BodyTierVisual; public int HeadTier; public int HeadTierVisual;
    public int OffHandTier; public int OffHandTierVisual; public int StaffTier; public int StaffTierVisual;
    public List<int> BodySkins; public List<int> HeadSkins; public List<int> StaffSkins; public List<int> OffHandSkins;
}
[Serializable] public class WardrobeSave {
    public List<string> ActiveSkins = new List<string>();
    public List<string> UnlockedSkins = new List<string>();
}

// The idle save with its old generator list, declared as the interface.
namespace Quillmoss.Viri {
    [Serializable] public class Currency { public double Value { get; set; } }
    [Serializable] public class BoostsInventory { public int Income; public int Rate; public int Strength; }
    public enum IncomeBoostType { Charge }
    [Serializable] public class IncomeModifier {
        public double Modifier; public double Duration; public double PauseDuration; public DateTime StartTime;
        public IncomeBoostType Type;
    }
    public interface IGenerator {
        GeneratorType Type { get; } string JSON_KEY { get; } bool Locked { get; set; }
        IGenerator Parent { get; } int Tier { get; set; }
    }
    [Serializable] public abstract class Generator : IGenerator {
        protected Generator(IGenerator parent) { Parent = parent; Tier = 1; }
        public abstract string JSON_KEY { get; }
        public bool Locked { get; set; }
        public IGenerator Parent { get; private set; }
        public int Tier { get; set; }
        public abstract GeneratorType Type { get; }
    }
    [Serializable] public class ZombieGenerator : Generator {
        public ZombieGenerator(IGenerator parent) : base(parent) { }
        public override string JSON_KEY { get { return "zombie"; } }
        public override GeneratorType Type { get { return GeneratorType.Zombie; } }
    }
    [Serializable] public class SkeletonGenerator : Generator {
        public SkeletonGenerator(IGenerator parent) : base(parent) { }
        public override string JSON_KEY { get { return "skeleton"; } }
        public override GeneratorType Type { get { return GeneratorType.Skeleton; } }
    }
    [Serializable] public class BattleNecromancerGenerator : Generator {
        public BattleNecromancerGenerator(IGenerator parent) : base(parent) { }
        public override string JSON_KEY { get { return "battlenecromancer"; } }
        public override GeneratorType Type { get { return GeneratorType.BattleNecromancer; } }
    }
    [Serializable] public class IdleSaveFile : SaveFile {
        public Currency AscensionCurrency; public Currency AscensionCurrencyBank;
        public double AverageNetherIncome; public bool AverageNetherIncomeReset;
        public BoostsInventory BoostsInventory; public List<IGenerator> Generators;
        public List<IncomeModifier> IncomeModifiers; public double OfflineDuration; public double OfflineIncome;
        public double OfflineSouls; public Currency PremiumCurrency; public int PrestigeLevel; public DateTime QuitTime;
        public Currency SoftCurrency; public Currency ReliquaryCurrency; public int ReliquaryLevel;
        public double MinionSpeedDuration; public double AutoCollectDuration; public double DropRateDuration;
    }
}

namespace Quillmoss.Viri.Inventory {
    [Serializable] public class MinionStat { public StatType Type; public double Amount; }
    [Serializable] public class ItemStat : MinionStat { public Quillmoss.Viri.RaceType Race; }
    [Serializable] public class Item {
        public string ID; public int Index; public int Rank; public int Level;
        public ArrayIndex2D SpriteIndex;
        public List<ItemStat> Stats; public List<Quillmoss.Viri.GeneratorType> MinionsAvailable;
        public bool Locked; public bool Seen;
    }
    [Serializable] public class BagSlot { public string ID; public Item Item; public int Amount; }
    [Serializable] public class Bag { public int Size = 64; public List<BagSlot> Items = new List<BagSlot>(); }
}

// The older progression's levels, and the combat-drop counters.
namespace Quillmoss.Viri {
    [Serializable] public class CombatDropSaveFile : SaveFile {
        public int DailyCount { get; set; } public long DailyStart { get; set; }
        public int HourlyCount { get; set; } public long HourlyStart { get; set; }
    }
    [Serializable] public class CombatDropManagerSaveFile {
        public Dictionary<CurrencyType, object> Data { get; set; }
    }
    [Serializable] public class LevelSaveFile : SaveFile {
        public Dictionary<GeneratorType, int> MinionLevel; public int NecromancerLevel;
    }
}
// The quest, achievement and gift records, and the earlier quest system's save.
namespace _Quillmoss.Quest {
    public enum QuestEventType { OnBuildingDestroyed = 0, OnIncomeCollected = 1, OnFreeGiftCollected = 2,
        OnStageEntered = 7, OnEnemyKilled = 11, OnEndlessEntered = 19 }
    [Serializable] public class QuestProgress { public int eventsReceived; public bool collected; public QuestEventType type; }
    [Serializable] public class QuestSave { public List<QuestProgress> progress; public bool collected; public long lastResetLong; }
    public enum AchievementType { minionRank, necroRank, dailyGift, minionLevel, research, minionUnlock,
        normalStagesCleared, hardStagesCleared, nightmareStagesCleared, hellStagesCleared }
    [Serializable] public class AchievementProgress {
        public AchievementType type; public int collectedIndex; public Quillmoss.Viri.GeneratorType minionType;
    }
    [Serializable] public class AchievementSave { public List<AchievementProgress> progress; }
}
[Serializable] public class GiftSaveFile {
    public int TotalClaims; public long ClaimTime; public int CurrentFreeClaims; public int CurrentAdClaims;
}
namespace Quillmoss.Viri.Quests {
    public enum QuestType { Daily, Weekly, Achievement }
    [Serializable] public class Quest {
        public bool collected; public string handler; public Quillmoss.Viri.GeneratorType minionType; public int tier;
        public QuestType type;
    }
    [Serializable] public class QuestProgress { public float percentage; public string text; }
    [Serializable] public class QuestsSaveFile : Quillmoss.Viri.SaveFile {
        public bool CollectedAllQuests; public long LastReset; public List<Quest> Quests;
        public Dictionary<string, object> Progress;
    }
}

namespace Quillmoss.Tests {
    using Quillmoss.Viri;

    [Serializable] public class Primitives {
        public bool b; public byte u8; public sbyte i8; public char c1; public char c2; public char c3;
        public short i16; public int i32; public long i64; public ushort u16; public uint u32; public ulong u64;
        public float f; public double d; public double inf; public decimal m1; public decimal m2; public decimal m3;
        public DateTime utc; public DateTime local; public DateTime plain; public DateTime min; public DateTime max;
        public TimeSpan span; public TimeSpan negative;
        public string text; public string empty; public string none; public string unicode; public string longText;
    }

    [Serializable] public class Point { public int X; public int Y; }

    [Serializable] public class Collections {
        public List<int> ints; public List<string> strings; public List<Point> points;
        public HashSet<string> names; public HashSet<int> numbers;
        public Stack<long> stack; public Stack<string> words;
        public Dictionary<string, int> counts; public Dictionary<int, string> byNumber;
        public Dictionary<string, Point> pointsByName;
        public int[] intArray; public string[] stringArray; public Point[] pointArray;
        public bool[] flags; public double[] doubles; public List<List<int>> nested;
    }

    [Serializable] public class Enums {
        public RaceType race; public GeneratorType generator; public List<RaceType> races;
        public RaceType[] raceArray; public HashSet<RaceType> raceSet;
        public Dictionary<RaceType, int> perRace; public Dictionary<string, RaceType> byName;
    }

    [Serializable] public class Outer {
        [Serializable] public class Inner { public string Name; public int Value; }
        public Inner first; public Inner second; public Inner missing; public Inner[] many;
    }

    [Serializable] public class Base { public int baseValue; public string baseName; }
    [Serializable] public class Derived : Base {
        public int ownValue;
        public DateTime Date { get; set; }
    }

    [Serializable] public class Nested {
        public Outer outer; public Derived derived; public ArrayIndex2D index; public ArrayIndex2D[] indexes;
        public List<Derived> derivedList;
    }

    [Serializable] public class Link { public string Name; public Link Next; public Link Partner; }
    [Serializable] public class Identity { public Link a; public Link b; public Link c; public List<Link> all; }

    [Serializable] public class Objects {
        public object none; public object number; public object text; public object real; public object when;
        public object flag; public object point; public object race; public object longNumber;
        public object[] mixed; public Dictionary<string, object> bag;
    }

    [Serializable] public class Empties {
        public List<int> emptyList; public List<string> nullList; public Dictionary<string, int> emptyMap;
        public HashSet<string> emptySet; public Stack<int> emptyStack; public int[] emptyArray;
        public int[] nullArray; public string emptyText;
    }

    [Serializable] public class NullRuns {
        public string[] sparse; public object[] objects; public List<string> names; public Point[] points;
    }
}

public static class Cases {
    static DateTime Ticks(long t, DateTimeKind k) { return new DateTime(t, k); }

    public static object Build(string name) {
        switch (name) {
        case "primitives": {
            var p = new Quillmoss.Tests.Primitives();
            p.b = true; p.u8 = 200; p.i8 = -100; p.c1 = 'A'; p.c2 = '\u00e9'; p.c3 = '\u20ac';
            p.i16 = -30000; p.i32 = -2000000000; p.i64 = -9000000000000000000L;
            p.u16 = 60000; p.u32 = 4000000000u; p.u64 = 18000000000000000000UL;
            p.f = 1.1f; p.d = -2.5e-300; p.inf = double.PositiveInfinity;
            p.m1 = 12.50m; p.m2 = -0.0001m; p.m3 = 79228162514264337593543950335m;
            p.utc = Ticks(638447943101230000L, DateTimeKind.Utc);
            p.local = Ticks(638447943101230000L, DateTimeKind.Local);
            p.plain = Ticks(1L, DateTimeKind.Unspecified);
            p.min = DateTime.MinValue; p.max = DateTime.MaxValue;
            p.span = new TimeSpan(900000000L); p.negative = new TimeSpan(-36000000001L);
            p.text = "hello"; p.empty = ""; p.none = null; p.unicode = "h\u00e9llo w\u00f6rld \U0001F600";
            p.longText = new string('x', 300);
            return p;
        }
        case "collections": {
            var c = new Quillmoss.Tests.Collections();
            c.ints = new List<int> { 1, -2, 3 };
            c.strings = new List<string> { "a", "", "c" };
            c.points = new List<Quillmoss.Tests.Point> { P(1, 2), P(3, 4) };
            c.names = new HashSet<string> { "alpha", "beta" };
            c.numbers = new HashSet<int> { 7, 11, 13 };
            c.stack = new Stack<long>(); c.stack.Push(1); c.stack.Push(2); c.stack.Push(3);
            c.words = new Stack<string>(); c.words.Push("bottom"); c.words.Push("top");
            c.counts = new Dictionary<string, int> { { "one", 1 }, { "two", 2 } };
            c.byNumber = new Dictionary<int, string> { { 5, "five" }, { -1, "minus" } };
            c.pointsByName = new Dictionary<string, Quillmoss.Tests.Point> { { "p", P(5, 6) } };
            c.intArray = new int[] { 9, 8, 7 };
            c.stringArray = new string[] { "x", "y" };
            c.pointArray = new Quillmoss.Tests.Point[] { P(7, 8) };
            c.flags = new bool[] { true, false, true };
            c.doubles = new double[] { 0.5, -0.25 };
            c.nested = new List<List<int>> { new List<int> { 1 }, new List<int>() };
            return c;
        }
        case "enums": {
            var e = new Quillmoss.Tests.Enums();
            e.race = Quillmoss.Viri.RaceType.Vampiric; e.generator = Quillmoss.Viri.GeneratorType.BattleNecromancer;
            e.races = new List<Quillmoss.Viri.RaceType> { Quillmoss.Viri.RaceType.Zombie, Quillmoss.Viri.RaceType.All };
            e.raceArray = new Quillmoss.Viri.RaceType[] { Quillmoss.Viri.RaceType.Ethereal };
            e.raceSet = new HashSet<Quillmoss.Viri.RaceType> { Quillmoss.Viri.RaceType.Skeletal };
            e.perRace = new Dictionary<Quillmoss.Viri.RaceType, int> { { Quillmoss.Viri.RaceType.Necromancer, 4 } };
            e.byName = new Dictionary<string, Quillmoss.Viri.RaceType> { { "z", Quillmoss.Viri.RaceType.Zombie } };
            return e;
        }
        case "nested": {
            var n = new Quillmoss.Tests.Nested();
            n.outer = new Quillmoss.Tests.Outer();
            n.outer.first = new Quillmoss.Tests.Outer.Inner { Name = "first", Value = 1 };
            n.outer.second = new Quillmoss.Tests.Outer.Inner { Name = "second", Value = 2 };
            n.outer.many = new Quillmoss.Tests.Outer.Inner[] { new Quillmoss.Tests.Outer.Inner { Name = "m", Value = 3 }, null };
            n.derived = D(10, "base", 20, 5L);
            n.index = new ArrayIndex2D { i = -1, j = -1 };
            n.indexes = new ArrayIndex2D[] { new ArrayIndex2D { i = 1, j = 2 }, new ArrayIndex2D { i = 3, j = 4 } };
            n.derivedList = new List<Quillmoss.Tests.Derived> { D(1, null, 2, 3L) };
            return n;
        }
        case "identity": {
            var id = new Quillmoss.Tests.Identity();
            var x = new Quillmoss.Tests.Link { Name = "x" };
            var y = new Quillmoss.Tests.Link { Name = "y" };
            x.Next = y; y.Next = x; x.Partner = x;
            id.a = x; id.b = x; id.c = y; id.all = new List<Quillmoss.Tests.Link> { y, x, y };
            return id;
        }
        case "objects": {
            var o = new Quillmoss.Tests.Objects();
            o.none = null; o.number = 42; o.text = "boxed"; o.real = 2.5; o.flag = true;
            o.when = Ticks(638447943101230000L, DateTimeKind.Utc);
            o.point = P(9, 10); o.race = Quillmoss.Viri.RaceType.Ethereal; o.longNumber = 5000000000L;
            o.mixed = new object[] { 1, "two", null, P(3, 3), Quillmoss.Viri.RaceType.All };
            o.bag = new Dictionary<string, object> { { "n", 1 }, { "p", P(0, 1) }, { "nothing", null } };
            return o;
        }
        case "inventory": return Inventory();
        case "idle": return Idle();
        case "income": return Income();
        case "campaign": return Campaign();
        case "gacha": return new Quillmoss.Viri.GachaSaveFile {
            CurrentRaceType = Quillmoss.Viri.RaceType.Ethereal, RaceTypeDate = 20260610, FreeSummonDate = 20260609 };
        case "bloodrite": return new Quillmoss.Campaign.BloodRiteSave { collected = new List<int> { 1, 3, 2 }, unlocked = true };
        case "tombs": return new Quillmoss.Campaign.TombsSave {
            selectedFaction = Quillmoss.Viri.RaceType.Vampiric, Zombie = 4, Skeletal = 0, Ethereal = 12, Vampiric = 7,
            justCleared = new List<int> { 7, 7 }, Retries = 1,
            resetDate = Ticks(639117504000000000L, DateTimeKind.Utc).ToBinary(), adsWatched = 2 };
        case "endless": return Endless();
        case "character": return new CharacterSaveFile {
            BodyTier = 5, BodyTierVisual = 3, HeadTier = 2, HeadTierVisual = 0, OffHandTier = 1, OffHandTierVisual = 1,
            StaffTier = 10, StaffTierVisual = 11, BodySkins = new List<int> { -2 }, HeadSkins = new List<int> { -1, -2 },
            StaffSkins = new List<int>(), OffHandSkins = null };
        // An older player's levels beside "idle" and "character", and the three after the game
        // converted them: generators, levels and gear tiers wiped, the rest as it was.
        case "level": return new Quillmoss.Viri.LevelSaveFile {
            MinionLevel = new Dictionary<Quillmoss.Viri.GeneratorType, int> {
                { Quillmoss.Viri.GeneratorType.Zombie, 16 }, { Quillmoss.Viri.GeneratorType.Skeleton, 5 } },
            NecromancerLevel = 31 };
        case "level-converted": return new Quillmoss.Viri.LevelSaveFile {
            MinionLevel = new Dictionary<Quillmoss.Viri.GeneratorType, int>(), NecromancerLevel = 0 };
        case "idle-converted": {
            var idle = Idle();
            idle.Generators = new List<Quillmoss.Viri.IGenerator>();
            // The idle manager hands an old reliquary level to the income on its first load.
            idle.ReliquaryLevel = 0;
            return idle;
        }
        case "character-converted": {
            var c = (CharacterSaveFile)Build("character");
            c.BodyTier = 1; c.HeadTier = 1; c.OffHandTier = 1; c.StaffTier = 1;
            // The shown tiers as the game reads them: 0 shows the owned tier, one past the
            // last tier the first.
            c.HeadTierVisual = 2; c.StaffTierVisual = 1;
            // A missing skin list is written back empty.
            c.OffHandSkins = new List<int>();
            return c;
        }
        // The items the conversion put into the inventory, by ID: the record is read whole, and
        // its item stats are rolled, so only what the bags hold is compared (and the necromancer
        // every inventory starts with).
        case "inventory-converted": return new Dictionary<string, int> { { "battle-necromancer", 1 },
            { "frag-undead", 5 }, { "frag-zombie", 5 }, { "misc-dust", 50 }, { "eq-hood", 1 }, { "eq-robe", 1 } };
        case "combatdrop": return new Quillmoss.Viri.CombatDropSaveFile {
            DailyCount = 4, DailyStart = 639158688000000000, HourlyCount = 1, HourlyStart = 639158724000000000 };
        case "combatdropmanager": return new Quillmoss.Viri.CombatDropManagerSaveFile {
            Data = new Dictionary<CurrencyType, object> { { CurrencyType.Souls, 12 }, { CurrencyType.Blood, "two" } } };
        case "quest": return Quest();
        case "achievement": return Achievement();
        case "gift": return new GiftSaveFile {
            TotalClaims = 17, ClaimTime = new DateTime(639158832000000000, DateTimeKind.Utc).ToBinary(),
            CurrentFreeClaims = 2, CurrentAdClaims = 1 };
        case "legacyquests": return LegacyQuests();
        case "wardrobe": return new WardrobeSave {
            ActiveSkins = new List<string> { "8f2b-founder" }, UnlockedSkins = new List<string> { "8f2b-founder", "4c1d-halloween" } };
        case "cloud": {
            var list = new List<DataEntry>();
            list.Add(new DataEntry { Key = "inventory.save", Data = Inventory() });
            list.Add(new DataEntry { Key = "point", Data = P(1, 1) });
            list.Add(new DataEntry { Key = "broken", Data = null });
            return list;
        }
        case "queue": {
            return new Dictionary<string, object> { { "inventory.save", Inventory() }, { "point", P(2, 3) } };
        }
        case "empties": {
            var e = new Quillmoss.Tests.Empties();
            e.emptyList = new List<int>(); e.nullList = null; e.emptyMap = new Dictionary<string, int>();
            e.emptySet = new HashSet<string>(); e.emptyStack = new Stack<int>(); e.emptyArray = new int[0];
            e.nullArray = null; e.emptyText = "";
            return e;
        }
        case "nullruns": {
            var r = new Quillmoss.Tests.NullRuns();
            r.sparse = new string[600]; r.sparse[0] = "first"; r.sparse[300] = "middle"; r.sparse[599] = "last";
            r.objects = new object[] { null, null, 1, null, "s", null, null, null };
            r.names = new List<string> { null, "b", null, null };
            r.points = new Quillmoss.Tests.Point[] { null, P(1, 2), null };
            return r;
        }
        }
        throw new ArgumentException("unknown case " + name);
    }

    public static readonly string[] All = { "primitives", "collections", "enums", "nested", "identity",
        "objects", "inventory", "cloud", "queue", "empties", "nullruns", "idle", "income", "campaign",
        "gacha", "bloodrite", "tombs", "endless",
        "character", "wardrobe",
        "quest", "achievement", "gift", "legacyquests",
        "level", "level-converted", "idle-converted", "character-converted", "inventory-converted",
        "combatdrop", "combatdropmanager" };

    static Quillmoss.Tests.Point P(int x, int y) { return new Quillmoss.Tests.Point { X = x, Y = y }; }
    static Quillmoss.Tests.Derived D(int b, string name, int own, long date) {
        var d = new Quillmoss.Tests.Derived { baseValue = b, baseName = name, ownValue = own };
        d.Date = new DateTime(date, DateTimeKind.Utc);
        return d;
    }

    static Quillmoss.Viri.CurrencyDouble Amount(CurrencyType t, double a) {
        return new Quillmoss.Viri.CurrencyDouble { type = t, amount = a };
    }

    // The stored times are DateTime.ToBinary of UTC times: 2026-06-01 00:00 and an hour before.
    static Quillmoss.Viri.IncomeRuntimeData Income() {
        var d = new Quillmoss.Viri.IncomeRuntimeData { reliquaryCampaignLevel = 3, reliquaryBloodLevel = 1 };
        d.stash.Add(Amount(CurrencyType.Nether, 12.5));
        d.stash.Add(Amount(CurrencyType.Souls, 0.25));
        d.lastUpdatedAt = new DateTime(639158688000000000, DateTimeKind.Utc).ToBinary();
        d.lastCollectedAt = new DateTime(639158688000000000 - 36000000000, DateTimeKind.Utc).ToBinary();
        d.maxed = false; d.premiumUnlocked = true;
        d.tempStash.Add(Amount(CurrencyType.Blood, 2));
        return d;
    }

    // The second kingdom on Hard: two stages won there, the first one's chest claimed.
    static Quillmoss.Campaign.NewCampaignSaveFile Campaign() {
        var hard = new Quillmoss.Campaign.KingdomDifficultyProgress {
            kingdomID = 1, difficulty = StageDifficulty.Hard,
            progress = new List<Quillmoss.Campaign.StageProgress> {
                new Quillmoss.Campaign.StageProgress { state = Quillmoss.Campaign.StageState.Completed, rewardsClaimed = new bool[] { true, false } },
                new Quillmoss.Campaign.StageProgress { state = Quillmoss.Campaign.StageState.Completed, rewardsClaimed = new bool[] { false } },
                new Quillmoss.Campaign.StageProgress { state = Quillmoss.Campaign.StageState.Unlocked, rewardsClaimed = new bool[] { false } } } };
        return new Quillmoss.Campaign.NewCampaignSaveFile {
            currentKingdom = 1, currentDifficulty = 1,
            progress = new List<Quillmoss.Campaign.KingdomDifficultyProgress> { hard } };
    }

    // Two chests, the second drawn last (the same object in both fields) and unlocking.
    static Quillmoss.Campaign.EndlessSave Endless() {
        var first = new Quillmoss.Campaign.EndlessReward {
            Reward = new RewardConfig { type = RewardType.Item, itemType = ItemType.Chest, itemIndex = 1, amount = 1,
                                        rank = 1, level = 1, spriteIndex = new ArrayIndex2D { i = -1, j = -1 } },
            UnlockDuration = 60, UnlockStartTime = DateTime.MinValue, BoostTime = DateTime.MinValue,
            DropChance = 0.5, CostBase = 60 };
        var second = new Quillmoss.Campaign.EndlessReward {
            Reward = new RewardConfig { type = RewardType.Item, itemType = ItemType.Chest, itemIndex = 2, amount = 1,
                                        rank = 1, level = 1, spriteIndex = new ArrayIndex2D { i = -1, j = -1 } },
            UnlockDuration = 180, UnlockStartTime = Ticks(639117504000000000L, DateTimeKind.Utc),
            BoostTime = DateTime.MinValue, DropChance = 0.25, CostBase = 150 };
        return new Quillmoss.Campaign.EndlessSave {
            MaxWave = 23, Rewards = new List<Quillmoss.Campaign.EndlessReward> { first, second }, LatestReward = second };
    }

    // Three generators, each unlocked from the one before; the wallet objects; the rest at zero.
    static Quillmoss.Viri.IdleSaveFile Idle() {
        var zombie = new Quillmoss.Viri.ZombieGenerator(null) { Locked = true };
        var skeleton = new Quillmoss.Viri.SkeletonGenerator(zombie) { Tier = 3 };
        var necromancer = new Quillmoss.Viri.BattleNecromancerGenerator(skeleton);
        return new Quillmoss.Viri.IdleSaveFile {
            AscensionCurrency = new Quillmoss.Viri.Currency { Value = 3 },
            Generators = new List<Quillmoss.Viri.IGenerator> { zombie, skeleton, necromancer },
            PremiumCurrency = new Quillmoss.Viri.Currency { Value = 77 },
            QuitTime = new DateTime(638000000000000000L, DateTimeKind.Local),
            SoftCurrency = new Quillmoss.Viri.Currency { Value = 1234.5 },
            ReliquaryCurrency = new Quillmoss.Viri.Currency { Value = 0 },
            ReliquaryLevel = 2 };
    }

    // Two event types of one list, the kills done and collected; the period began 2026-06-01.
    static _Quillmoss.Quest.QuestSave Quest() {
        return new _Quillmoss.Quest.QuestSave {
            progress = new List<_Quillmoss.Quest.QuestProgress> {
                new _Quillmoss.Quest.QuestProgress { eventsReceived = 9, collected = true, type = _Quillmoss.Quest.QuestEventType.OnEnemyKilled },
                new _Quillmoss.Quest.QuestProgress { eventsReceived = 3, collected = false, type = _Quillmoss.Quest.QuestEventType.OnStageEntered } },
            collected = false,
            lastResetLong = new DateTime(639158688000000000, DateTimeKind.Utc).ToBinary() };
    }

    static _Quillmoss.Quest.AchievementSave Achievement() {
        return new _Quillmoss.Quest.AchievementSave {
            progress = new List<_Quillmoss.Quest.AchievementProgress> {
                new _Quillmoss.Quest.AchievementProgress { type = _Quillmoss.Quest.AchievementType.minionRank, collectedIndex = 4,
                                                          minionType = Quillmoss.Viri.GeneratorType.Skeleton },
                new _Quillmoss.Quest.AchievementProgress { type = _Quillmoss.Quest.AchievementType.hellStagesCleared, collectedIndex = 14,
                                                          minionType = Quillmoss.Viri.GeneratorType.None } } };
    }

    static Quillmoss.Viri.Quests.QuestsSaveFile LegacyQuests() {
        return new Quillmoss.Viri.Quests.QuestsSaveFile {
            CollectedAllQuests = true, LastReset = 639158688000000000,
            Quests = new List<Quillmoss.Viri.Quests.Quest> {
                new Quillmoss.Viri.Quests.Quest { collected = true, handler = "kills", minionType = Quillmoss.Viri.GeneratorType.Zombie,
                                                  tier = 2, type = Quillmoss.Viri.Quests.QuestType.Weekly },
                new Quillmoss.Viri.Quests.Quest { collected = false, handler = "stages", minionType = Quillmoss.Viri.GeneratorType.None,
                                                  tier = 0, type = Quillmoss.Viri.Quests.QuestType.Daily } },
            Progress = new Dictionary<string, object> {
                { "kills", new Quillmoss.Viri.Quests.QuestProgress { percentage = 0.5f, text = "5/10" } } } };
    }

    static Quillmoss.Viri.InventorySaveFile Inventory() {
        var inv = new Quillmoss.Viri.InventorySaveFile { CardsBagLevel = 3 };
        var item = new Quillmoss.Viri.Inventory.Item {
            ID = "battle-necromancer", Index = 0, Rank = 6, Level = 12,
            SpriteIndex = new ArrayIndex2D { i = 1, j = 0 },
            Stats = new List<Quillmoss.Viri.Inventory.ItemStat> {
                new Quillmoss.Viri.Inventory.ItemStat { Type = StatType.Damage, Amount = 12.5, Race = Quillmoss.Viri.RaceType.All } },
            MinionsAvailable = new List<Quillmoss.Viri.GeneratorType> { Quillmoss.Viri.GeneratorType.Skeleton },
            Locked = true, Seen = false };
        var slot = new Quillmoss.Viri.Inventory.BagSlot { ID = item.ID, Item = item, Amount = 1 };
        var bag = new Quillmoss.Viri.Inventory.Bag { Size = 1 };
        bag.Items.Add(slot);
        var cards = new Quillmoss.Viri.Inventory.Bag();
        // The same item in two bags, as a parent bag and its child share it.
        cards.Items.Add(new Quillmoss.Viri.Inventory.BagSlot { ID = item.ID, Item = item, Amount = -3 });
        inv.Bags["/Saves/Bags/Necromancer.bag"] = bag;
        inv.Bags["/Saves/Bags/Cards.bag"] = cards;
        return inv;
    }
}

public static class Compare {
    // Field-by-field equality; returns null when equal, else the path of the first difference.
    public static string Diff(object a, object b, string path, HashSet<string> seen) {
        if (a == null || b == null) return (a == null && b == null) ? null : path + ": null vs value";
        Type t = a.GetType();
        if (t != b.GetType()) return path + ": " + t + " vs " + b.GetType();
        if (t == typeof(decimal)) return a.ToString() == b.ToString() ? null : path + ": " + a + " vs " + b;
        if (t == typeof(DateTime)) {
            var x = (DateTime)a; var y = (DateTime)b;
            return x.Ticks == y.Ticks && x.Kind == y.Kind ? null : path + ": " + x.Ticks + "/" + x.Kind + " vs " + y.Ticks + "/" + y.Kind;
        }
        if (t.IsPrimitive || t.IsEnum || t == typeof(string) || t == typeof(TimeSpan))
            return a.Equals(b) ? null : path + ": " + a + " vs " + b;
        if (!t.IsValueType) {
            string key = System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(a) + "/" +
                         System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(b);
            if (!seen.Add(key)) return null;
        }
        if (a is IDictionary) {
            var x = (IDictionary)a; var y = (IDictionary)b;
            if (x.Count != y.Count) return path + ": " + x.Count + " vs " + y.Count + " entries";
            int i = 0; var ky = new List<object>(); foreach (var k in y.Keys) ky.Add(k);
            foreach (DictionaryEntry e in x) {
                if (!e.Key.Equals(ky[i])) return path + ": key " + e.Key + " vs " + ky[i];
                string d = Diff(e.Value, y[e.Key], path + "[" + e.Key + "]", seen);
                if (d != null) return d;
                i++;
            }
            return null;
        }
        if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(HashSet<>)) {
            int ca = (int)t.GetProperty("Count").GetValue(a), cb = (int)t.GetProperty("Count").GetValue(b);
            if (ca != cb) return path + ": " + ca + " vs " + cb + " elements";
            var contains = t.GetMethod("Contains");
            foreach (var e in (IEnumerable)a)
                if (!(bool)contains.Invoke(b, new[] { e })) return path + ": missing " + e;
            return null;
        }
        if (a is IEnumerable && !(a is string)) {
            var x = new List<object>(); foreach (var e in (IEnumerable)a) x.Add(e);
            var y = new List<object>(); foreach (var e in (IEnumerable)b) y.Add(e);
            if (x.Count != y.Count) return path + ": " + x.Count + " vs " + y.Count + " elements";
            for (int i = 0; i < x.Count; i++) {
                string d = Diff(x[i], y[i], path + "[" + i + "]", seen);
                if (d != null) return d;
            }
            return null;
        }
        for (Type c = t; c != null && c != typeof(object); c = c.BaseType) {
            foreach (var f in c.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly)) {
                string d = Diff(f.GetValue(a), f.GetValue(b), path + "." + f.Name, seen);
                if (d != null) return d;
            }
        }
        return null;
    }

    // The amounts an inventory record holds per item ID, placeholders left out.
    public static string Held(Dictionary<string, int> want, object o) {
        var held = new SortedDictionary<string, int>();
        foreach (var bag in ((Quillmoss.Viri.InventorySaveFile)o).Bags.Values)
            foreach (var slot in bag.Items) {
                if (slot.Item == null || slot.Item.Index < 0) continue;
                held.TryGetValue(slot.Item.ID, out int n);
                held[slot.Item.ID] = n + slot.Amount;
            }
        string got = Listed(held), expected = Listed(new SortedDictionary<string, int>(want));
        return got == expected ? null : "held " + got + " instead of " + expected;
    }
    static string Listed(SortedDictionary<string, int> amounts) {
        var parts = new List<string>();
        foreach (var p in amounts) parts.Add(p.Key + "=" + p.Value);
        return string.Join(",", parts);
    }

    // What field equality cannot see: one object referenced twice stays one object.
    public static string Identity(string name, object o) {
        if (name == "identity") {
            var id = (Quillmoss.Tests.Identity)o;
            if (!ReferenceEquals(id.a, id.b) || !ReferenceEquals(id.a.Next, id.c) || !ReferenceEquals(id.c.Next, id.a) ||
                !ReferenceEquals(id.a.Partner, id.a) || !ReferenceEquals(id.all[0], id.c) || !ReferenceEquals(id.all[1], id.a))
                return "shared objects came back as copies";
        }
        if (name == "inventory") {
            var inv = (Quillmoss.Viri.InventorySaveFile)o;
            if (!ReferenceEquals(inv.Bags["/Saves/Bags/Necromancer.bag"].Items[0].Item, inv.Bags["/Saves/Bags/Cards.bag"].Items[0].Item))
                return "the shared item came back as two";
        }
        if (name == "endless") {
            var e = (Quillmoss.Campaign.EndlessSave)o;
            if (!ReferenceEquals(e.LatestReward, e.Rewards[1])) return "the latest reward came back as a copy";
        }
        if (name == "idle") {
            var gens = ((Quillmoss.Viri.IdleSaveFile)o).Generators;
            if (!ReferenceEquals(gens[1].Parent, gens[0]) || !ReferenceEquals(gens[2].Parent, gens[1]))
                return "a parent generator came back as a copy";
        }
        return null;
    }
}

public static class Program {
    public static int Main(string[] args) {
        if (args.Length != 2) { Console.Error.WriteLine("usage: write|check DIR"); return 2; }
        var f = new BinaryFormatter();
        int failures = 0;
        foreach (var name in Cases.All) {
            string file = Path.Combine(args[1], name + ".bin");
            if (args[0] == "write") {
                using (var s = File.Create(file)) f.Serialize(s, Cases.Build(name));
                continue;
            }
            // A suite checks only the streams it wrote.
            if (!File.Exists(file)) continue;
            string result;
            try {
                object got;
                using (var s = File.OpenRead(file)) got = f.Deserialize(s);
                object want = Cases.Build(name);
                result = name == "inventory-converted"
                    ? Compare.Held((Dictionary<string, int>)want, got)
                    : Compare.Diff(want, got, name, new HashSet<string>()) ?? Compare.Identity(name, got);
            } catch (Exception e) {
                result = e.GetType().Name + ": " + e.Message.Replace('\n', ' ');
            }
            Console.WriteLine(result == null ? name + " OK" : name + " FAIL " + result);
            if (result != null) failures++;
        }
        return failures == 0 ? 0 : 1;
    }
}
