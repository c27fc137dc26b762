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
  expect(s.istekler.map((i) => i.url.slice(apiBaseUrl.length))).toEqual([`${onek}/a%2Fb%3F/A%26B`]);
  const q = client.getQueryCache().find({ queryKey: [kelime, "a/b?", "A&B"] })!;
  expect(q).toBeDefined();
  expect((q.options as { staleTime?: number }).staleTime).toBe(120_000);
  expect(q.options.retry).toBe(false);

  renderHook(() => hook("bist", ""), { wrapper: sarmal });
  expect(s.istekler).toHaveLength(1);
  client.clear();
});
