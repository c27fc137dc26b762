import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { act, cleanup, render, screen } from "@testing-library/react";

const dinleyiciler = new Set<() => void>();
let denetim: Promise<boolean>;
const oturumAyarla = vi.fn();
vi.mock("../../cekirdek/api/oturum", () => ({
  oturumDenetle: () => denetim,
  oturumAyarla: (v: boolean) => oturumAyarla(v),
  login: vi.fn(),
  onUnauthorized: (f: () => void) => {
    dinleyiciler.add(f);
    return () => dinleyiciler.delete(f);
  },
}));
vi.mock("../Kabuk", () => ({ Kabuk: () => <div>çerçeve</div> }));

const { AcilisKapisi } = await import("./AcilisKapisi");

beforeEach(() => oturumAyarla.mockReset());
afterEach(cleanup);

test("a stored session goes from the boot screen to the frame; a 401 brings the form back", async () => {
  denetim = Promise.resolve(true);
  render(<AcilisKapisi />);
  expect(screen.getByText("Oturum denetleniyor…")).toBeTruthy();
  expect(screen.getByText("QUORVIN").className).toBe("acilis-marka");
  expect(await screen.findByText("çerçeve")).toBeTruthy();
  act(() => dinleyiciler.forEach((f) => f()));
  expect(screen.getByLabelText("Şifre")).toBeTruthy();
});

test.each([
  ["no session", () => Promise.resolve(false), false],
  ["a failing store read", () => Promise.reject(new Error("kilitli")), true],
])("%s shows the sign-in form", async (_, sonuc, ayarlandi) => {
  denetim = sonuc();
  render(<AcilisKapisi />);
  expect(await screen.findByLabelText("Şifre")).toBeTruthy();
  if (ayarlandi) expect(oturumAyarla).toHaveBeenCalledWith(false);
  else expect(oturumAyarla).not.toHaveBeenCalled();
});

test("the listener is removed on unmount and a late answer is dropped", async () => {
  let coz!: (v: boolean) => void;
  denetim = new Promise((c) => { coz = c; });
  const { unmount } = render(<AcilisKapisi />);
  expect(dinleyiciler.size).toBe(1);
  unmount();
  expect(dinleyiciler.size).toBe(0);
  await act(async () => coz(true));
  expect(screen.queryByText("çerçeve")).toBeNull();
});
