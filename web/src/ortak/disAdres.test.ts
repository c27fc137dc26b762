import { afterEach, describe, expect, test, vi } from "vitest";
import { disAdres, disAdresAc } from "./disAdres";

const kopru = vi.hoisted(() => ({ openExternal: vi.fn(() => Promise.resolve()) }));
vi.mock("../cekirdek/kopru", () => ({ bridgeAl: () => kopru }));

afterEach(() => kopru.openExternal.mockClear());

describe("disAdres", () => {
  test.each([
    ["https://haber.example/a?b=1#c", "https://haber.example/a?b=1#c"],
    ["HTTP://Example.COM/x", "http://example.com/x"],
    ["  https://example.com/bo şluk ", "https://example.com/bo%20%C5%9Fluk"],
    ["java\tscript:alert(1)", null],
    ["javascript:alert(1)", null],
    ["JaVaScRiPt:alert(1)//https://x", null],
    ["data:text/html,<script>alert(1)</script>", null],
    ["file:///etc/passwd", null],
    ["vbscript:x", null],
    ["//elsewhere.example/x.pdf", null],
    ["/files/a.pdf", null],
    ["haber.example/a", null],
    ["https://", null],
    ["", null],
    [null, null],
    [42, null],
  ])("%j → %j", (girdi, beklenen) => {
    expect(disAdres(girdi)).toBe(beklenen);
  });
});

test("disAdresAc hands the bridge only the checked form", () => {
  expect(disAdresAc("javascript:alert(1)")).toBe(false);
  expect(kopru.openExternal).not.toHaveBeenCalled();
  expect(disAdresAc("https://Example.com/a b")).toBe(true);
  expect(kopru.openExternal).toHaveBeenCalledWith("https://example.com/a%20b");
});
