import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { createMemoryRouter, RouterProvider } from "react-router";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useOturumStore } from "../../cekirdek/api/oturum";
import IzlemeListesiEkrani from "./index";

const s = sahteKopru(() => yanit(200, []));
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  s.istekler.length = 0;
  s.durum.token = null;
  useOturumStore.getState().ayarla(false);
});
afterEach(() => {
  cleanup();
  client.clear();
});

function ac() {
  const router = createMemoryRouter([{ path: "*", element: <IzlemeListesiEkrani /> }], { initialEntries: ["/watchlist"] });
  render(
    <StrictMode>
      <QueryClientProvider client={client}><RouterProvider router={router} /></QueryClientProvider>
    </StrictMode>,
  );
  return router;
}

describe("watch list without a session", () => {
  it("checks the stored session once, then asks to sign in with the search box disabled", async () => {
    const router = ac();
    expect(screen.getByLabelText("Yükleniyor")).toBeTruthy();
    await screen.findByText("Oturum gerekli");
    const kutu = screen.getByLabelText<HTMLInputElement>("İzleme listesine sembol ekle");
    expect(kutu.disabled).toBe(true);
    expect(kutu.placeholder).toBe("Sembol eklemek için giriş gerekli");
    expect(s.istekler).toEqual([]);
    screen.getByRole("button", { name: "Piyasalar'a git" }).click();
    await waitFor(() => expect(router.state.location.pathname).toBe("/piyasalar"));
  });

  it("with a session and no entries shows the empty list", async () => {
    s.durum.token = "t";
    useOturumStore.getState().ayarla(true);
    ac();
    await screen.findByText("İzleme listeniz boş");
    expect(screen.getByLabelText<HTMLInputElement>("İzleme listesine sembol ekle").disabled).toBe(false);
  });
});
