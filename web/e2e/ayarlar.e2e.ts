import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { SERVIS_URL, girisYap, goruntuYolu, oturumluSayfaAc, sayfaAc, servisAyarla, tarayiciKur } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`${ad}.png`) });
const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });
const sekme = (ad: string) => sayfa.getByRole("tab", { name: ad }).click();
const tablo = () => sayfa.getByRole("table", { name: "Aktif cihaz oturumları" });
const cihazSatirlari = () => tablo().locator(".ay-cihaz");
const jeton = () => sayfa.evaluate(() => localStorage.getItem("quorvin_mock_session_token"));
const jetonlaIste = (yol: string, token: string | null) =>
  fetch(SERVIS_URL + yol, { headers: { Authorization: `Bearer ${token}` } }).then((r) => r.status);

/** Answers `desen` on this page with a status and a JSON body (CORS included). */
async function yakala(desen: string, durum: number, govde: unknown) {
  await sayfa.route(desen, (r) => {
    const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type, Accept" };
    if (r.request().method() === "OPTIONS") return r.fulfill({ status: 204, headers: cors });
    return r.fulfill({ status: durum, headers: cors, contentType: "application/json", body: JSON.stringify(govde) });
  });
}

/** Signed in, then the token is forgotten behind the shell's back: the screen finds no session. */
async function oturumsuzAc(yol: string) {
  sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
  await sayfa.evaluate(() => localStorage.removeItem("quorvin_mock_session_token"));
  await sayfa.evaluate((y) => (location.hash = y), yol);
}

describe("account", () => {
  test("shows the profile, the version badge and the referral code", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/ayarlar");
    await sayfa.locator(".ay-kimlik-ad").getByText("demo").waitFor();
    expect(await sayfa.locator(".panel-bas").first().textContent()).toContain("v0.0.0-mock");
    expect(await sayfa.locator(".ay-satir", { hasText: "Varsayılan piyasa" }).textContent()).toContain("BIST");
    expect(await sayfa.getByText(/Secret Service/).count()).toBe(1);
    expect(await sayfa.getByText(/Windows kimlik kasası/).count()).toBe(0);
    await goruntu("ayarlar-hesap");
  });

  test("error with a retry, and the no-session state", async () => {
    sayfa = await sayfaAc(tarayici, "#/ayarlar");
    await yakala("**/api/me", 502, { error: "Sunucu hatası" });
    await girisYap(sayfa);
    await sayfa.getByText("Hesap bilgileri alınamadı").waitFor();
    expect(await sayfa.locator(".durum-alt").textContent()).toBe("Sunucu hatası");
    await sayfa.getByRole("button", { name: "Tekrar dene" }).waitFor();
    await goruntu("ayarlar-hesap-hata");
    await sayfa.context().close();

    await oturumsuzAc("/ayarlar");
    await sayfa.getByText("Oturum gerekli").waitFor();
    await sekme("Cihazlar");
    await sayfa.getByText("Aktif cihaz oturumları hesabınıza bağlıdır; listeyi görmek için giriş yapmalısınız.").waitFor();
    expect(await sayfa.getByRole("button", { name: "Yenile" }).isDisabled()).toBe(true);
    await goruntu("ayarlar-oturumsuz");
  });

  test("signing out asks first, revokes the token at the service and reloads into the sign-in form", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/ayarlar");
    const token = await jeton();
    await sayfa.getByRole("button", { name: "Çıkış yap" }).click();
    const onay = sayfa.getByRole("alertdialog", { name: "Çıkış onayı" });
    await onay.getByText("Bu cihazdan çıkış yapılsın mı?").waitFor();
    await onay.getByRole("button", { name: "Vazgeç" }).click();
    await sure(() => onay.count()).toBe(0);
    expect(await jetonlaIste("/api/me", token)).toBe(200);

    await sayfa.getByRole("button", { name: "Çıkış yap" }).click();
    await goruntu("ayarlar-cikis-onay");
    await onay.getByRole("button", { name: "Evet, çıkış yap" }).click();
    await sayfa.locator("#giris-kullanici").waitFor();
    expect(await jeton()).toBeNull();
    expect(await jetonlaIste("/api/me", token)).toBe(401);
  });

  test("with the service unreachable the token is forgotten here and the view says so", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/ayarlar");
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/logout" });
    await sayfa.getByRole("button", { name: "Çıkış yap" }).click();
    await sayfa.getByRole("button", { name: "Evet, çıkış yap" }).click();
    await sayfa.getByText("Bu cihazın oturumu kapatıldı").waitFor();
    expect(await sayfa.locator(".durum-alt").textContent()).toBe(
      "Sunucuya ulaşılamadı: oturum anahtarı sunucuda iptal EDİLEMEDİ. Anahtar bu bilgisayardan silindi; sunucudaki kayıt en geç 30 günde geçersizleşir.",
    );
    expect(await jeton()).toBeNull();
    await goruntu("ayarlar-cikis-hata");
    await sayfa.getByRole("button", { name: "Giriş ekranına dön" }).click();
    await sayfa.locator("#giris-kullanici").waitFor();
  });
});

describe("devices", () => {
  test("lists the sessions and revokes one behind the confirmation bar", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/ayarlar");
    await sekme("Cihazlar");
    await cihazSatirlari().first().waitFor();
    const once = await cihazSatirlari().count();
    expect(once).toBeGreaterThan(1);
    await sayfa.getByText(`${once} oturum`).waitFor();
    expect(await tablo().locator(".ay-cihaz-bu").getByText("BU CİHAZ").count()).toBe(1);
    await goruntu("ayarlar-cihazlar");

    const hedef = tablo().locator(".ay-cihaz:not(.ay-cihaz-bu)").first();
    const etiket = await hedef.locator(".ay-cihaz-etiket").textContent();
    await hedef.getByRole("button", { name: "Oturumu kapat" }).click();
    const onay = sayfa.getByRole("alertdialog", { name: "Oturum iptali onayı" });
    await onay.getByText(`"${etiket}" cihazının oturumu iptal edilsin mi? O cihaz yeniden giriş yapmak zorunda kalır.`).waitFor();
    await goruntu("ayarlar-cihaz-onay");
    await onay.getByRole("button", { name: "Vazgeç" }).click();
    expect(await cihazSatirlari().count()).toBe(once);

    await hedef.getByRole("button", { name: "Oturumu kapat" }).click();
    await onay.getByRole("button", { name: "Evet, iptal et" }).click();
    await sure(() => cihazSatirlari().count()).toBe(once - 1);
    expect(await onay.count()).toBe(0);
  });

  test("a failed revocation keeps the bar open and shows the error under the table", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/ayarlar");
    await sekme("Cihazlar");
    await cihazSatirlari().first().waitFor();
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/tokens/" });
    await tablo().locator(".ay-cihaz:not(.ay-cihaz-bu)").first().getByRole("button", { name: "Oturumu kapat" }).click();
    await sayfa.getByRole("button", { name: "Evet, iptal et" }).click();
    await sayfa.locator(".ay-tablo-hata").waitFor();
    expect(await sayfa.getByRole("alertdialog", { name: "Oturum iptali onayı" }).count()).toBe(1);
  });

  test("the current device's sign-out jumps to the account tab with the question open", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/ayarlar");
    await sekme("Cihazlar");
    await tablo().locator(".ay-cihaz-bu").getByRole("button", { name: "Çıkış yap" }).click();
    await sayfa.getByText("Bu cihazdan çıkış yapılsın mı?").waitFor();
    expect(await sayfa.getByRole("tab", { name: "Hesap" }).getAttribute("aria-selected")).toBe("true");
  });

  test("empty and error states; {tokens} and a bare array list alike", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    await yakala("**/api/tokens", 200, { tokens: [] });
    await sayfa.evaluate(() => (location.hash = "/ayarlar"));
    await sekme("Cihazlar");
    await sayfa.getByText("Aktif oturum bulunamadı").waitFor();
    await goruntu("ayarlar-cihazlar-bos");

    await sayfa.unroute("**/api/tokens");
    await yakala("**/api/tokens", 500, { error: "Sunucu hatası" });
    await sayfa.getByRole("button", { name: "Yenile" }).click();
    await sayfa.getByText("Cihaz listesi alınamadı").waitFor();
    await goruntu("ayarlar-cihazlar-hata");

    await sayfa.unroute("**/api/tokens");
    await yakala("**/api/tokens", 200, [{ id: "a/b", device_name: "tablet", created_at: "2026-12-01T10:00:00", expires_at: "2099-01-01T00:00:00" }]);
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await cihazSatirlari().first().waitFor();
    expect(await cihazSatirlari().first().locator(".ay-cihaz-ham").textContent()).toBe("tablet");
  });

  test("the revocation path carries the id as one encoded segment", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    const silinen: string[] = [];
    await sayfa.route("**/api/tokens**", (r) => {
      const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type, Accept", "Access-Control-Allow-Methods": "GET, DELETE, OPTIONS" };
      const istek = r.request();
      if (istek.method() === "OPTIONS") return r.fulfill({ status: 204, headers: cors });
      if (istek.method() === "DELETE") {
        silinen.push(new URL(istek.url()).pathname);
        return r.fulfill({ status: 200, headers: cors, contentType: "application/json", body: "{}" });
      }
      return r.fulfill({ status: 200, headers: cors, contentType: "application/json", body: JSON.stringify([{ id: "x/ç ?", device_name: "web" }]) });
    });
    await sayfa.evaluate(() => (location.hash = "/ayarlar"));
    await sekme("Cihazlar");
    await sayfa.getByRole("button", { name: "Oturumu kapat" }).click();
    await sayfa.getByRole("button", { name: "Evet, iptal et" }).click();
    await sure(() => silinen).toEqual(["/api/tokens/x%2F%C3%A7%20%3F"]);
  });
});

describe("data, version and about", () => {
  test("a check under the browser bridge finds nothing; the freshness rows and links", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/ayarlar");
    await sekme("Veri & sürüm");
    await sayfa.getByRole("button", { name: "Güncellemeleri kontrol et" }).click();
    await sayfa.getByText("Uygulama güncel — 0.0.0-mock en son sürüm.").waitFor();
    expect(await sayfa.locator(".ay-satir", { hasText: "Kripto (Binance akışı)" }).textContent()).toContain("Canlı");
    await goruntu("ayarlar-veri");
    await sekme("Hakkında");
    expect(await sayfa.locator(".ay-baglanti-etiket").allTextContents()).toEqual([
      "Quorvin web",
      "Kullanım kılavuzu",
      "KVKK aydınlatma metni",
      "Gizlilik politikası",
      "Kullanım şartları",
    ]);
    await goruntu("ayarlar-hakkinda");
  });
});
