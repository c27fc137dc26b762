import { afterEach, beforeAll, beforeEach, expect, test, vi, type Mock } from "vitest";
import { act, cleanup, render } from "@testing-library/react";
import { MemoryRouter, useLocation, useNavigate } from "react-router";
import { bridgeAyarla, mockBridge, type DesktopBridge } from "../../cekirdek/kopru";
import { useCalismaAlani } from "./useCalismaAlani";
import type { CalismaAlaniEylemi } from "./durum";

let depo: { storeGet: Mock<(anahtar: string) => Promise<unknown>>; storeSet: Mock<(anahtar: string, deger: unknown) => Promise<void>> };
beforeAll(() => {
  const temel = mockBridge();
  const kopru: DesktopBridge = {
    ...temel,
    storeGet: (anahtar: string) => depo.storeGet(anahtar),
    storeSet: (anahtar: string, deger: unknown) => depo.storeSet(anahtar, deger),
  } as DesktopBridge;
  bridgeAyarla(kopru);
});
beforeEach(() => {
  vi.useFakeTimers();
  depo = { storeGet: vi.fn(async () => null as unknown), storeSet: vi.fn(async () => undefined) };
});
afterEach(() => {
  cleanup();
});

let son: { durum: ReturnType<typeof useCalismaAlani>["durum"]; konum: string; eylem: (e: CalismaAlaniEylemi) => void; git: (y: string) => void };
function Kosum() {
  const { durum, eylem } = useCalismaAlani();
  const l = useLocation();
  const git = useNavigate();
  son = { durum, eylem, konum: l.pathname + l.search, git: (y) => git(y) };
  return null;
}
async function baslat(konum: string) {
  const r = render(
    <MemoryRouter initialEntries={[konum]}>
      <Kosum />
    </MemoryRouter>,
  );
  await act(async () => {});
  return r;
}

test("restores the stored split and moves the empty start location to the focused path", async () => {
  depo.storeGet.mockResolvedValue({ bolme: true, odak: "sag", sol: "/kripto", sag: "/haberler", oran: 0.6 });
  await baslat("/");
  expect(son.durum).toEqual({ bolme: true, odak: "sag", sol: "/kripto", sag: "/haberler", oran: 0.6 });
  expect(son.konum).toBe("/haberler");
  expect(depo.storeGet).toHaveBeenCalledWith("calisma_alani");
});

test("a route set before the frame wins over the stored focused path", async () => {
  depo.storeGet.mockResolvedValue({ sol: "/kripto" });
  await baslat("/hisse/bist/THYAO");
  expect(son.durum.sol).toBe("/hisse/bist/THYAO");
  expect(son.konum).toBe("/hisse/bist/THYAO");
});

test("a start route naming no module keeps the stored workspace and moves the location", async () => {
  depo.storeGet.mockResolvedValue({ sol: "/kripto" });
  await baslat("/yok");
  expect(son.durum.sol).toBe("/kripto");
  expect(son.konum).toBe("/kripto");
});

test.each([
  ["a failing read", () => Promise.reject(new Error("okunamadı"))],
  ["a read that throws", () => { throw new Error("yok"); }],
  ["a stored text", () => Promise.resolve("bozuk")],
])("%s gives the default workspace", async (_, oku) => {
  depo.storeGet.mockImplementation(oku);
  await baslat("/");
  expect(son.durum).toEqual({ bolme: false, odak: "sol", sol: "/piyasalar", sag: "", oran: 0.5 });
  expect(son.konum).toBe("/piyasalar");
});

test("focus moves the location; the location goes into the focused panel", async () => {
  await baslat("/");
  act(() => son.eylem({ tur: "odakla", panel: "sag" }));
  expect(son.konum).toBe("/hisse");
  act(() => son.git("/kripto"));
  expect(son.durum).toMatchObject({ sol: "/piyasalar", sag: "/kripto", odak: "sag" });
  act(() => son.eylem({ tur: "odakla", panel: "sol" }));
  expect(son.konum).toBe("/piyasalar");
});

test("saves the five fields 400 ms after the last change; failures are ignored; unmount drops the write", async () => {
  depo.storeSet.mockRejectedValue(new Error("disk dolu"));
  const { unmount } = await baslat("/");
  await act(async () => vi.advanceTimersByTime(400));
  depo.storeSet.mockClear();
  act(() => son.eylem({ tur: "oranAyarla", oran: 0.3 }));
  await act(async () => vi.advanceTimersByTime(300));
  act(() => son.eylem({ tur: "oranAyarla", oran: 0.4 }));
  await act(async () => vi.advanceTimersByTime(399));
  expect(depo.storeSet).not.toHaveBeenCalled();
  await act(async () => vi.advanceTimersByTime(1));
  expect(depo.storeSet.mock.calls).toEqual([
    ["calisma_alani", { bolme: false, odak: "sol", sol: "/piyasalar", sag: "", oran: 0.4 }],
  ]);
  act(() => son.eylem({ tur: "oranAyarla", oran: 0.7 }));
  unmount();
  await act(async () => vi.advanceTimersByTime(1000));
  expect(depo.storeSet).toHaveBeenCalledTimes(1);
});
