import { afterAll, beforeAll, expect, test } from "vitest";
import type { Browser } from "playwright-core";
import { sayfaAc, tarayiciAc } from "./ortam";

let tarayici: Browser;
beforeAll(async () => { tarayici = await tarayiciAc(); });
afterAll(async () => { await tarayici?.close(); });

test("the interface boots in a plain browser with the title Quorvin", async () => {
  const sayfa = await sayfaAc(tarayici);
  expect(await sayfa.title()).toBe("Quorvin");
  await sayfa.getByText("QUORVIN").first().waitFor();
  await sayfa.context().close();
});
