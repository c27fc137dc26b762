import { afterEach, beforeAll, expect, test } from "vitest";
import { cleanup, renderHook, waitFor } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { apiBaseUrl } from "../../cekirdek/api/istemci";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useHisseDalio, useHisseDcf, useHisseGraham, useHisseMorvek, useHissePiotroski } from "./modelSorgulari";

const s = sahteKopru(() => yanit(200, {}));
beforeAll(() => bridgeAyarla(s.bridge));
afterEach(cleanup);

test.each([
  [useHisseMorvek, "h-morvek", "/api/scores"],
  [useHisseDcf, "h-dcf", "/api/dcf"],
  [useHisseDalio, "h-dalio", "/api/dalio"],
  [useHisseGraham, "h-graham", "/api/graham"],
  [useHissePiotroski, "h-piotroski", "/api/piotroski"],
])("%o: key, path with both segments encoded, two minutes fresh, no retry", async (hook, kelime, onek) => {
  s.istekler.length = 0;
  const client = yeniQueryClient();
  const sarmal = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  const { result } = renderHook(() => hook("a/b?", "A&B"), { wrapper: sarmal });
  await waitFor(() => expect(result.current.isSuccess).toBe(true));
  const adresler = () => s.istekler.map((i) => i.url.slice(apiBaseUrl.length));
  expect(adresler()).toEqual([`${onek}/a%2Fb%3F/A%26B`]);
  const q = client.getQueryCache().find({ queryKey: [kelime, "a/b?", "A&B"] })!;
  expect(q).toBeDefined();
  expect((q.options as { staleTime?: number }).staleTime).toBe(120_000);
  expect(q.options.retry).toBe(false);

  // without a symbol nothing is asked: a query mounted after it settles, and only that one went out
  const bos = renderHook(() => hook("bist", ""), { wrapper: sarmal });
  const sonra = renderHook(() => hook("us", "X"), { wrapper: sarmal });
  await waitFor(() => expect(sonra.result.current.isSuccess).toBe(true));
  expect([bos.result.current.isPending, bos.result.current.fetchStatus]).toEqual([true, "idle"]);
  expect(adresler()).toEqual([`${onek}/a%2Fb%3F/A%26B`, `${onek}/us/X`]);
  client.clear();
});
