import { afterEach, beforeAll, describe, expect, test, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { bridgeAyarla, mockBridge } from "../../cekirdek/kopru";
import { DurumCubugu } from "./DurumCubugu";

const piyasa = vi.hoisted(() => ({ durum: { data: undefined as unknown, isLoading: false, isError: false } }));
vi.mock("../../cekirdek/veri/sorgular", () => ({ useMarketStatus: () => piyasa.durum }));

const kopru = mockBridge();
beforeAll(() => {
  bridgeAyarla(kopru);
  globalThis.ResizeObserver ??= class { observe() {} unobserve() {} disconnect() {} };
});
afterEach(cleanup);

const dugme = () => screen.getByRole("button", { name: /borsa/i });

function cubuk(durum: Partial<typeof piyasa.durum>) {
  piyasa.durum = { data: undefined, isLoading: false, isError: false, ...durum };
  return render(<DurumCubugu />);
}

const on4 = Array.from({ length: 14 }, (_, i) => ({ code: `b${i}`, name: `Borsa ${i}`, status: i < 3 ? "open" : "closed" }));

describe("exchange sessions", () => {
  test.each([
    ["loading", { isLoading: true }, "Borsa saatleri…", "Borsa saatleri servisi şu an liste döndürmüyor.", true],
    ["3 of 14 open", { data: { exchanges: on4 } }, "3/14 borsa açık", "Borsa seans durumları — listeyi açmak için tıklayın", false],
    ["an empty list", { data: { exchanges: [] } }, "Borsa saatleri —", "Borsa saatleri servisi şu an liste döndürmüyor.", true],
    ["a failure without a list", { isError: true }, "Borsa saatleri —", "Borsa saatleri alınamadı; bağlantı kurulunca kendiliğinden dolar.", true],
    ["a failure after a list", { isError: true, data: { exchanges: on4 } }, "3/14 borsa açık", "Borsa seans durumları — listeyi açmak için tıklayın", false],
    ["an answer that is no record", { data: "<html>" }, "Borsa saatleri —", "Borsa saatleri servisi şu an liste döndürmüyor.", true],
    ["exchanges that are no list", { data: { exchanges: { bist: {} } } }, "Borsa saatleri —", "Borsa saatleri servisi şu an liste döndürmüyor.", true],
  ])("%s", (_, durum, etiket, ipucu, kapali) => {
    cubuk(durum);
    expect(dugme().textContent).toBe(etiket);
    expect(dugme().getAttribute("title")).toBe(ipucu);
    expect((dugme() as HTMLButtonElement).disabled).toBe(kapali);
  });

  test("the dot is green with an open exchange and amber with none", () => {
    cubuk({ data: { exchanges: [{ code: "a", status: "closed" }] } });
    expect(dugme().textContent).toBe("0/1 borsa açık");
    expect(dugme().querySelector(".k-nokta-warn")).not.toBeNull();
    cleanup();
    cubuk({ data: { exchanges: on4 } });
    expect(dugme().querySelector(".k-nokta-pos")).not.toBeNull();
  });

  test("the panel lists sorted rows with their hours; object-valued fields show nothing", async () => {
    cubuk({
      data: {
        exchanges: [
          { code: "lse", name: "İngiltere", status: "closed", local_time: "14:02", open: "08:00", close: "16:30" },
          { code: "x", name: { tr: "Irak" }, status: "open", local_time: ["12:00"], open: "10:00" },
          { code: "us", name: "Cuba", status: "open", local_time: "09:31", open: "09:30", close: "16:00" },
          { status: "closed" },
        ],
      },
    });
    fireEvent.click(dugme());
    const panel = await screen.findByRole("dialog", { name: "BORSA SEANSLARI" }, { timeout: 10_000 });
    const satirlar = Array.from(panel.querySelectorAll(".k-borsa-satir")).map((s) =>
      Array.from(s.children).slice(1).map((c) => c.textContent),
    );
    expect(satirlar).toEqual([
      ["Cuba", "09:31", "09:30–16:00"],
      ["x", "—", "—"],
      ["", "—", "—"],
      ["İngiltere", "14:02", "08:00–16:30"],
    ]);
    expect(dugme().className).toContain("k-borsa-dugme-acik");
    fireEvent.click(dugme());
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("status bar", () => {
  test("online and offline events switch the connection word at once", () => {
    cubuk({});
    expect(screen.getByText("Bağlı")).toBeTruthy();
    act(() => void window.dispatchEvent(new Event("offline")));
    expect(screen.getByText("Çevrimdışı")).toBeTruthy();
    act(() => void window.dispatchEvent(new Event("online")));
    expect(screen.getByText("Bağlı")).toBeTruthy();
    expect(screen.getByText("BIST 15 dk gecikmeli")).toBeTruthy();
  });

  test("shows the version once it arrives, and nothing when asking fails", async () => {
    vi.spyOn(kopru, "appVersion").mockResolvedValueOnce("0.2.3").mockRejectedValueOnce(new Error("yok"));
    const { container } = cubuk({});
    expect(container.querySelector(".k-durum-sag")!.textContent).toBe("");
    expect(await screen.findByText("sürüm 0.2.3")).toBeTruthy();
    cleanup();
    const ikinci = cubuk({});
    await act(async () => { await Promise.resolve(); });
    expect(ikinci.container.querySelector(".k-durum-sag")!.textContent).toBe("");
  });
});
