import { expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { goruntuYolu, oturumluSayfaAc, tarayiciKur } from "./ortam";

let tarayici: Browser;
tarayiciKur((t) => (tarayici = t));

const SOL = '[aria-label^="Sol panel"]';
const SAG = '[aria-label^="Sağ panel"]';

/** The same screen in both panels of a split workspace, each panel showing `hazir`. */
async function ikiPanel(yol: string, hazir: string): Promise<Page> {
  const sayfa = await oturumluSayfaAc(tarayici, `#${yol}`);
  await sayfa.locator(`${SOL} ${hazir}`).first().waitFor({ timeout: 20_000 });
  await sayfa.keyboard.press("Control+Backslash");
  await sayfa.locator(".ca-bolunmus").waitFor();
  await sayfa.evaluate((y) => { location.hash = `#${y}`; }, yol);
  await sayfa.locator(`${SAG} ${hazir}`).first().waitFor({ timeout: 20_000 });
  return sayfa;
}

/** Ids that repeat, and labels or active descendants that point outside their own panel. */
function kimlikHatalari(sayfa: Page): Promise<string[]> {
  return sayfa.evaluate(([sol, sag]) => {
    const hatalar: string[] = [];
    const sayac = new Map<string, number>();
    for (const e of document.querySelectorAll("[id]")) sayac.set(e.id, (sayac.get(e.id) ?? 0) + 1);
    for (const [id, n] of sayac) if (n > 1) hatalar.push(`${id} ×${n}`);
    for (const panel of [sol, sag].map((s) => document.querySelector(s)!)) {
      const isaretler = [
        ...[...panel.querySelectorAll("label[for]")].map((e) => (e as HTMLLabelElement).htmlFor),
        ...[...panel.querySelectorAll("[aria-activedescendant]")].map((e) => e.getAttribute("aria-activedescendant")!),
      ];
      for (const id of isaretler) {
        const hedef = document.getElementById(id);
        if (!hedef || !panel.contains(hedef)) hatalar.push(`${id} outside its panel`);
      }
    }
    return hatalar;
  }, [SOL, SAG]);
}

test.each([
  ["/simulasyon", ".sm-form select"],
  ["/haberler", ".hb-satir-sec"],
  ["/bultenler", ".bt-satir-sec"],
  ["/egitim", ".egt-satir-secili"],
])("%s open in both panels: ids stay unique, labels and selections point into their own panel", async (yol, hazir) => {
  const sayfa = await ikiPanel(yol, hazir);
  expect(await kimlikHatalari(sayfa)).toEqual([]);
  await sayfa.screenshot({ path: goruntuYolu(`iki-panel${yol.replace("/", "-")}.png`) });
});
