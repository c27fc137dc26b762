import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useOturumStore } from "../../cekirdek/api/oturum";
import AlarmlarEkrani from "./index";

const s = sahteKopru(() => yanit(200, { alerts: [] }));
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  s.istekler.length = 0;
});
afterEach(() => {
  cleanup();
  client.clear();
});

const ac = () => render(<StrictMode><QueryClientProvider client={client}><AlarmlarEkrani /></QueryClientProvider></StrictMode>);

describe("alert screen", () => {
  it("without a session asks to sign in, shows dashes and keeps the form closed", async () => {
    useOturumStore.getState().ayarla(false);
    ac();
    await screen.findByText("Oturum gerekli");
    screen.getByText("Fiyat alarmları hesabına bağlıdır; alarm kurmak için giriş yapmalısın.");
    screen.getByText("Fiyat alarmları hesabına bağlıdır — kayıtlı alarmlarını görmek ve yeni alarm kurmak için giriş yap.");
    screen.getByText("oturum gerekli");
    screen.getByText("Yeni Alarm · giriş yapınca açılır");
    expect(screen.queryByRole("tab")).toBeNull();
    expect(screen.getByLabelText<HTMLInputElement>("Sembol").disabled).toBe(true);
    expect(screen.getByRole<HTMLButtonElement>("button", { name: "Alarm Kur" }).disabled).toBe(true);
    expect(s.istekler).toEqual([]);
  });

  it("reads an answer that is not a list as no alerts", async () => {
    useOturumStore.getState().ayarla(true);
    ac();
    await screen.findByText("Henüz alarm yok");
    screen.getByText("Henüz alarm yok — aşağıdaki formdan ilk fiyat alarmını kur.");
    expect(screen.getByRole("tab", { name: "Tümü" })).toBeTruthy();
  });
});
