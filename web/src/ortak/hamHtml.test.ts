import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { expect, test } from "vitest";

// Service text reaches the page only as text nodes: no interface file may hand
// markup to the DOM parser (tests may read markup back; they are skipped).
const KOK = path.resolve(import.meta.dirname, "..");
const YASAK = /dangerouslySetInnerHTML|\.innerHTML\b|\.outerHTML\s*=|insertAdjacentHTML|document\.write|createContextualFragment|DOMParser|srcdoc/;

function dosyalar(dizin: string): string[] {
  return readdirSync(dizin).flatMap((ad) => {
    const yol = path.join(dizin, ad);
    if (statSync(yol).isDirectory()) return dosyalar(yol);
    return /\.(ts|tsx)$/.test(ad) && !/\.test\.tsx?$/.test(ad) ? [yol] : [];
  });
}

test("no interface file parses markup into the page", () => {
  const bulunan = dosyalar(KOK).filter((d) => YASAK.test(readFileSync(d, "utf8"))).map((d) => path.relative(KOK, d));
  expect(bulunan).toEqual([]);
});
