import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { PersistQueryClientProvider } from "@tanstack/react-query-persist-client";
// Font faces come first; they load through the module graph so the build can keep .woff2 only.
import "@fontsource-variable/archivo/wght.css";
import "@fontsource/chivo-mono/400.css";
import "@fontsource/chivo-mono/500.css";
import "./stil/ana.css";
import "./stil/kit.css";
import "./stil/kabuk.css";
import { bridgeKur } from "./cekirdek/kopru";
import { ceviri } from "./cekirdek/metin/ceviri";
import { persistOptions, queryClient } from "./cekirdek/veri/onbellek";
import { AcilisKapisi } from "./kabuk/acilis/AcilisKapisi";

// 1. The bridge: native inside the shell, the mock in a plain browser.
let kopruHatasi: string | null = null;
try {
  bridgeKur();
} catch (e) {
  kopruHatasi = e instanceof Error ? e.message : String(e);
}

// 2. The query cache and its persister are created with their module; 3. render.
const kok = createRoot(document.getElementById("root")!);
if (kopruHatasi !== null) {
  kok.render(
    <div className="acilis" role="alert">
      <div className="acilis-marka">{ceviri("marka.ad")}</div>
      <div className="acilis-not">{kopruHatasi}</div>
    </div>,
  );
} else {
  kok.render(
    <StrictMode>
      <PersistQueryClientProvider client={queryClient} persistOptions={persistOptions}>
        <AcilisKapisi />
      </PersistQueryClientProvider>
    </StrictMode>,
  );
}
