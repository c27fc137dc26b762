import { afterEach, beforeAll, expect, test } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { bridgeAyarla } from "../../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../../cekirdek/veri/onbellek";
import ModelKarti from "./ModelKarti";

let cevap: unknown = {};
const s = sahteKopru(() => yanit(200, cevap));
beforeAll(() => bridgeAyarla(s.bridge));
afterEach(cleanup);

test.each([
  ["quorvin", { components: { kalite: 70 } }, "Bileşenler", "Kalite", "—"],
  ["piotroski", { f_score: 2 }, "Kontroller (0/9)", "/ 9", null],
])("%s: the section keeps its title; the figure only with its value (%j)", async (model, y, baslik, var_, yok) => {
  cevap = y;
  const client = yeniQueryClient();
  const { container } = render(
    <QueryClientProvider client={client}>
      <ModelKarti model={model} borsa="bist" sembol="THYAO" />
    </QueryClientProvider>,
  );
  await screen.findByRole("heading", { name: baslik }, { timeout: 10_000 });
  expect(container.textContent).toContain(var_);
  if (yok !== null) expect(container.textContent).not.toContain(yok);
  client.clear();
});
