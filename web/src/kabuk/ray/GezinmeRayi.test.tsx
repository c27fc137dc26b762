import { afterEach, describe, expect, test, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter, useLocation } from "react-router";
import { GezinmeRayi, rayDarOku, rayDarYaz } from "./GezinmeRayi";

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  localStorage.clear();
});

let gecmis: string[] = [];
let anahtarlar = new Set<string>();
function Konum() {
  const l = useLocation();
  gecmis.push(l.pathname + l.search);
  anahtarlar.add(l.key);
  return null;
}

function ciz(konum: string, aktifYol = "hisse", dar = false) {
  gecmis = [];
  anahtarlar = new Set();
  return render(
    <MemoryRouter initialEntries={[konum]}>
      <GezinmeRayi aktifYol={aktifYol} dar={dar} onDaralt={vi.fn()} />
      <Konum />
    </MemoryRouter>,
  );
}

describe("GezinmeRayi", () => {
  test("clicking the module already shown does nothing; with a query it goes to the bare route", () => {
    ciz("/hisse");
    fireEvent.click(screen.getByRole("button", { name: "Hisse" }));
    expect(gecmis.at(-1)).toBe("/hisse");
    expect(anahtarlar.size).toBe(1);
    cleanup();
    ciz("/hisse?sekme=dcf");
    fireEvent.click(screen.getByRole("button", { name: "Hisse" }));
    expect(gecmis.at(-1)).toBe("/hisse");
    cleanup();
    ciz("/hisse/bist/THYAO");
    fireEvent.click(screen.getByRole("button", { name: "Hisse" }));
    expect(gecmis.at(-1)).toBe("/hisse");
  });

  test("marks only the active module; collapsed shows names as tooltips", () => {
    const { container } = ciz("/", "yok", true);
    expect(container.querySelectorAll(".k-nav-aktif")).toHaveLength(0);
    expect(container.querySelector("nav")!.className).toBe("k-ray k-ray-dar");
    expect(screen.getByRole("button", { name: "Rayı genişlet" }).getAttribute("title")).toBe("Rayı genişlet");
    expect(container.querySelector('.k-nav[title="İslami Tarama"]')).not.toBeNull();
    expect(container.querySelector(".marka-yazi")).toBeNull();
  });
});

describe("collapsed flag in storage", () => {
  test.each([
    ["1", true],
    ["0", false],
    ["true", false],
    [null, false],
  ])("%j reads as %s", (deger, dar) => {
    if (deger !== null) localStorage.setItem("quorvin_ray_dar", deger);
    expect(rayDarOku()).toBe(dar);
  });

  test("an unavailable storage reads as expanded and a failing write throws nothing", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => { throw new Error("SecurityError"); });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => { throw new Error("QuotaExceededError"); });
    expect(rayDarOku()).toBe(false);
    expect(() => rayDarYaz(true)).not.toThrow();
  });

  test("writes 1 and 0", () => {
    rayDarYaz(true);
    expect(localStorage.getItem("quorvin_ray_dar")).toBe("1");
    rayDarYaz(false);
    expect(localStorage.getItem("quorvin_ray_dar")).toBe("0");
  });
});
