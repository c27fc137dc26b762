import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { DunyaEndeksleri } from "./index";

const endeksler = [
  { name: "DAX", value: 18000, change: 1.5 },
  { name: "FTSE 100", value: 8000, change: 0.5 },
  { name: "CAC 40", value: 7500, change: -0.2 },
  { name: "Nikkei 225", value: 39000, change: 2.1 },
  { name: "S&P 500", value: 5200, change: -1 },
  { name: "BIST 100", value: 9500, change: 0.9 },
];
const s = sahteKopru((i) => yanit(200, i.url.includes("/api/global-indices") ? endeksler : {}));
beforeAll(() => {
  bridgeAyarla(s.bridge);
  // jsdom has no layout: give each grid a window of ten rows.
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
    return this.classList.contains("vt-sar") ? 280 : 0;
  });
});

let client: QueryClient;
beforeEach(() => (client = yeniQueryClient()));
afterEach(() => {
  cleanup();
  client.clear();
});

const ac = () => render(<QueryClientProvider client={client}><DunyaEndeksleri /></QueryClientProvider>);
const secili = () => document.querySelector('.vt-satir[aria-selected="true"]')?.querySelector(".vt-hucre")?.textContent;
const yuklendi = () => screen.findByText("Nikkei 225", { selector: ".vt-satir .vt-metin" });
const alan = () => screen.getByLabelText(/^Dünya endeksleri tablosu/);

describe("world indices", () => {
  const baslik = () => screen.getByRole("button", { name: "ENDEKS kolonuna göre sırala" });

  it("after a mouse click on a sort header the arrow keys still move the selection", async () => {
    ac();
    await yuklendi();
    expect(secili()).toBe("Nikkei 225");
    fireEvent.click(baslik(), { detail: 1 });
    expect(secili()).toBe("S&P 500");
    fireEvent.keyDown(document.activeElement!, { key: "ArrowDown" });
    expect(secili()).toBe("Nikkei 225");
    fireEvent.keyDown(alan(), { key: "ArrowDown" });
    expect(secili()).toBe("FTSE 100");
  });

  it("Enter or Space on a sort header (a click of detail 0) sorts and leaves the focus on the header", async () => {
    ac();
    await yuklendi();
    baslik().focus();
    fireEvent.click(baslik());
    expect(secili()).toBe("S&P 500");
    expect(document.activeElement).toBe(baslik());
    fireEvent.click(baslik());
    expect(secili()).toBe("BIST 100");
    expect(document.activeElement).toBe(baslik());
  });

  it("choosing a region puts the selection back on its first row", async () => {
    ac();
    await yuklendi();
    fireEvent.keyDown(alan(), { key: "ArrowDown" });
    fireEvent.keyDown(alan(), { key: "ArrowDown" });
    expect(secili()).toBe("BIST 100");
    fireEvent.click(screen.getByRole("button", { name: /^AVRUPA/ }));
    expect(secili()).toBe("DAX");
    fireEvent.keyDown(alan(), { key: "ArrowDown" });
    fireEvent.click(screen.getByRole("button", { name: /^TÜMÜ/ }));
    expect(secili()).toBe("Nikkei 225");
  });
});
