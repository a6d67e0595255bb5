// Mono's BinaryFormatter on the data of bench/format_nrbf.cpp: prints microseconds per
// operation for write, read, write+gzip and gunzip+read.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.IO.Compression;
using System.Runtime.Serialization.Formatters.Binary;

namespace Quillmoss.Bench {
    [Serializable] public class BenchStat { public int Type; public double Amount; }
    [Serializable] public class BenchItem {
        public string ID; public string Name; public int Index; public int Rank; public bool Seen;
        public List<BenchStat> Stats = new List<BenchStat>();
    }
    [Serializable] public class BenchSave { public int Version = 1; public List<BenchItem> Items = new List<BenchItem>(); }

    public static class Program {
        static BenchSave Make() {
            var s = new BenchSave();
            for (int i = 0; i < 1000; i++) {
                var it = new BenchItem { ID = string.Format("item-{0:0000}-6f1c2b9e", i), Name = "Skeleton Warrior " + i,
                                         Index = i, Rank = i % 25, Seen = i % 2 == 0 };
                for (int k = 0; k < 3; k++) it.Stats.Add(new BenchStat { Type = k, Amount = i * 0.5 + k });
                s.Items.Add(it);
            }
            return s;
        }

        static double Time(string name, Action op) {
            for (int i = 0; i < 5; i++) op();  // warm up the JIT
            var sw = Stopwatch.StartNew();
            int n = 0;
            while (sw.ElapsedMilliseconds < 1000 || n < 10) { op(); n++; }
            double us = sw.Elapsed.TotalMilliseconds * 1000.0 / n;
            Console.WriteLine("{0} {1:F1}", name, us);
            return us;
        }

        public static void Main() {
            var f = new BinaryFormatter();
            var save = Make();
            var ms = new MemoryStream(); f.Serialize(ms, save); byte[] bytes = ms.ToArray();
            var zs = new MemoryStream();
            using (var gz = new GZipStream(zs, CompressionMode.Compress, true)) gz.Write(bytes, 0, bytes.Length);
            byte[] zipped = zs.ToArray();
            Time("BM_Write", () => { var m = new MemoryStream(); f.Serialize(m, save); m.ToArray(); });
            Time("BM_Read", () => f.Deserialize(new MemoryStream(bytes)));
            Time("BM_WriteGzip", () => {
                var m = new MemoryStream();
                using (var gz = new GZipStream(m, CompressionMode.Compress, true)) f.Serialize(gz, save);
                m.ToArray();
            });
            Time("BM_ReadGzip", () => {
                using (var gz = new GZipStream(new MemoryStream(zipped), CompressionMode.Decompress)) f.Deserialize(gz);
            });
        }
    }
}
