import { describe, expect, test } from "vitest";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";

// The import direction of the web layers: main → kabuk → moduller → ortak → ui → cekirdek.
// Each layer imports only itself and the layers to its right; a module folder imports no
// other module folder; the kit (ui) takes no texts from the core's dictionary.

const KATMANLAR = ["main", "kabuk", "moduller", "ortak", "ui", "cekirdek"] as const;

/** The layer of a path relative to src ("moduller/risk/index.tsx" → "moduller"); null outside the layers. */
function katman(yol: string): string | null {
  if (/^main\.tsx?$/.test(yol)) return "main";
  const ilk = yol.split("/")[0];
  if (ilk === "stil") return "stil";
  return (KATMANLAR as readonly string[]).includes(ilk) ? ilk : null;
}

/** Resolves a relative import of `kaynak` (both relative to src, "/" separated). */
function coz(kaynak: string, hedef: string): string {
  const parcalar = kaynak.split("/").slice(0, -1);
  for (const p of hedef.split("/")) {
    if (p === "..") parcalar.pop();
    else if (p !== ".") parcalar.push(p);
  }
  return parcalar.join("/");
}

/** The relative specifiers a source file imports (static, re-exports, side effects, dynamic). */
function iceAktarmalar(metin: string): string[] {
  const sonuc: string[] = [];
  const desenler = [
    /\bimport\s+(?:type\s+)?[^'"();]*?\bfrom\s*["']([^"']+)["']/g,
    /\bexport\s+(?:type\s+)?(?:\*|\{[^}]*\})(?:\s+as\s+\w+)?\s*from\s*["']([^"']+)["']/g,
    /\bimport\s*["']([^"']+)["']/g,
    /\bimport\s*\(\s*["']([^"']+)["']\s*\)/g,
  ];
  for (const d of desenler) for (const m of metin.matchAll(d)) sonuc.push(m[1]);
  return sonuc.filter((s) => s.startsWith("."));
}

/** Why importing `hedef` from `kaynak` goes against the direction, or null when it is allowed. */
function ihlal(kaynak: string, hedef: string): string | null {
  const k = katman(kaynak);
  const h = katman(hedef);
  if (k === null || h === null || h === "stil") return null;
  if (k === "stil") return null;
  const ki = KATMANLAR.indexOf(k as (typeof KATMANLAR)[number]);
  const hi = KATMANLAR.indexOf(h as (typeof KATMANLAR)[number]);
  if (hi < ki) return `${k} → ${h}: ters yön`;
  if (k === "moduller" && h === "moduller" && kaynak.split("/")[1] !== hedef.split("/")[1]) {
    return `başka bir modül: ${hedef.split("/")[1]}`;
  }
  if (k === "ui" && hedef.startsWith("cekirdek/metin/")) return "ui → cekirdek/metin: kit metinleri ui/metinler.ts'de";
  return null;
}

describe("the rule", () => {
  test.each<[string, string, string | null]>([
    ["moduller/risk/index.tsx", "../../ui/VeriTablo", null],
    ["moduller/risk/index.tsx", "./veri", null],
    ["moduller/risk/index.tsx", "../../cekirdek/veri/sorgular", null],
    ["moduller/risk/index.tsx", "../../kabuk/ModulYerTutucu", "moduller → kabuk: ters yön"],
    ["moduller/risk/index.tsx", "../portfoy/veri", "başka bir modül: portfoy"],
    ["ortak/SembolAramaKutusu.tsx", "../moduller/hisse/rota", "ortak → moduller: ters yön"],
    ["ui/VeriTablo.tsx", "../ortak/kodlar", "ui → ortak: ters yön"],
    ["ui/HataDurum.tsx", "../cekirdek/metin/ceviri", "ui → cekirdek/metin: kit metinleri ui/metinler.ts'de"],
    ["ui/sayi.ts", "../cekirdek/veri/okuyucu", null],
    ["cekirdek/veri/sorgular.ts", "../../ui/sayi", "cekirdek → ui: ters yön"],
    ["kabuk/Kabuk.tsx", "../moduller/piyasalar/index", null],
    ["main.tsx", "./stil/ana.css", null],
    ["kabuk/moduller.ts", "../ortak/modulBilgileri", null],
  ])("%s imports %s", (kaynak, hedef, beklenen) => {
    expect(ihlal(kaynak, coz(kaynak, hedef))).toBe(beklenen);
  });

  test("every kind of import is found; packages are not", () => {
    const metin = [
      'import a from "./a";',
      'import type { B } from "../b";',
      'import {\n  c,\n  d,\n} from "./cd";',
      'export * from "./e";',
      'export { f } from "./f";',
      'import "./g.css";',
      'const h = () => import("../h/index");',
      'import { useState } from "react";',
    ].join("\n");
    expect(iceAktarmalar(metin).sort()).toEqual(["../b", "../h/index", "./a", "./cd", "./e", "./f", "./g.css"]);
  });
});

function dosyalar(kok: string): string[] {
  return readdirSync(kok).flatMap((ad) => {
    const yol = join(kok, ad);
    if (statSync(yol).isDirectory()) return dosyalar(yol);
    return /\.tsx?$/.test(ad) && !/\.test\.tsx?$/.test(ad) && !ad.endsWith(".d.ts") ? [yol] : [];
  });
}

test("no source file imports against the direction", () => {
  const kok = __dirname;
  const ihlaller: string[] = [];
  for (const dosya of dosyalar(kok)) {
    const kaynak = relative(kok, dosya).split("\\").join("/");
    for (const h of iceAktarmalar(readFileSync(dosya, "utf8"))) {
      const neden = ihlal(kaynak, coz(kaynak, h));
      if (neden) ihlaller.push(`${kaynak} → ${h} (${neden})`);
    }
  }
  expect(ihlaller).toEqual([]);
});
