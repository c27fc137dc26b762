import { expect, test } from "vitest";
import { enAzIzgara } from "./izgaraGenisligi";

test.each([
  ["1fr 1fr", [undefined, 90.2], "1fr minmax(91px, 1fr)"],
  ["40px minmax(78px, 0.9fr) 62px", [50, 100, 60], "minmax(50px, 40px) minmax(max(78px, 100px), 0.9fr) minmax(60px, 62px)"],
  ["minmax(auto, 2fr) auto", [120, 80], "minmax(120px, 2fr) minmax(80px, auto)"],
  ["minmax(calc(10px + 2em), 1fr)", [90], "minmax(max(calc(10px + 2em), 90px), 1fr)"],
  ["fit-content(120px) 1fr", [200, 0], "fit-content(120px) 1fr"],
  ["88px repeat(3, 1fr)", [100], "88px repeat(3, 1fr)"],
  ["  1.5fr   1fr ", [], "  1.5fr   1fr "],
])("least widths of %s", (izgara, enAz, beklenen) => {
  expect(enAzIzgara(izgara, enAz)).toBe(beklenen);
});
