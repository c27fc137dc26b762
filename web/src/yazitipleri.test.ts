import { expect, test } from "vitest";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

// The embedded build carries only the latin and latin-ext subsets of its fonts. Characters that
// only the Vietnamese subset draws would fall back to another font on screen.
const YALNIZ_VIETNAMCA = /[\u0300\u0301\u0303\u0309\u0323\u1EA0-\u1EF1]/u;

function dosyalar(dizin: string): string[] {
  return readdirSync(dizin, { withFileTypes: true }).flatMap((g) =>
    g.isDirectory() ? dosyalar(join(dizin, g.name)) : /\.(tsx?|m?js|css|json)$/.test(g.name) ? [join(dizin, g.name)] : [],
  );
}

test("no text of the screens or of the sample service's data needs the Vietnamese font subset", () => {
  const kok = join(import.meta.dirname, "..", "..");
  const bulunan = [...dosyalar(join(kok, "web", "src")), ...dosyalar(join(kok, "tools", "ornek-servis", "veri"))]
    .filter((d) => !d.endsWith("yazitipleri.test.ts") && YALNIZ_VIETNAMCA.test(readFileSync(d, "utf8")));
  expect(bulunan).toEqual([]);
});
