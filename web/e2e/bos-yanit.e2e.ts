import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { goruntuYolu, oturumluSayfaAc, servisAyarla, tarayiciKur } from "./ortam";

// Mutations the service accepts without a body (204, or 200/201 with nothing in it) are
// successes: the confirmation bar closes and the list follows.

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const g = () => sayfa.getByRole("grid", { name: "İzleme listesi" });
const semboller = () => g().locator(".izl-sembol").allTextContents();
const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });

describe("mutations answered without a body", () => {
  test.each([
    ["204", 204],
    ["200 with an empty JSON body", 200],
  ])("a removal answered %s closes its confirmation bar and updates the list", async (_ad, durum) => {
    sayfa = await oturumluSayfaAc(tarayici, "#/watchlist");
    await g().locator(".vt-satir").first().waitFor();
    expect(await semboller()).toContain("GARAN");
    await servisAyarla({ bos_yanit: true, bos_yanit_durum: durum, yol_filtresi: "/api/watchlist" });

    await g().getByRole("button", { name: "GARAN listeden kaldır" }).click();
    const onay = sayfa.getByRole("alertdialog", { name: "Kaldırma onayı" });
    await sayfa.getByRole("button", { name: "Kaldır", exact: true }).click();
    await onay.waitFor({ state: "detached" });
    await sure(semboller).not.toContain("GARAN");
    expect(await sayfa.getByText("İnternet bağlantınızı kontrol edin.").count()).toBe(0);
    await sayfa.screenshot({ path: goruntuYolu(`bos-yanit-${durum}.png`) });
  });
});
