import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import type { Plugin } from "vite";

// The embedded build leaves out what no screen of the program asks for: the Vietnamese font
// subsets (Turkish text is all in latin and latin-ext) and the page icon, which the web view
// never requests.
const MASAUSTU = process.env.QUORVIN_MASAUSTU === "1";

// The font packages list a .woff twin after every .woff2; the web views we run in all read
// .woff2, so the twins would only sit unused in the asset table.
function yazitipiSadelestir(): Plugin {
  return {
    name: "quorvin-yazitipi",
    enforce: "pre",
    transform(kod, id) {
      if (!/[\\/]@fontsource[^\\/]*[\\/]/.test(id) || !id.endsWith(".css")) return null;
      let code = kod.replace(/,\s*url\([^)]*\.woff\)\s*format\(['"]woff['"]\)/g, "");
      if (MASAUSTU) code = code.replace(/\/\*[^*]*vietnamese[^*]*\*\/\s*@font-face\s*\{[^}]*\}/g, "");
      return { code, map: null };
    },
    transformIndexHtml(html) {
      return MASAUSTU ? html.replace(/\s*<link rel="icon"[^>]*>/, "") : html;
    },
  };
}

// The native build embeds this build (into its build folder); the start page must hold no inline script or style.
export default defineConfig({
  plugins: [react(), yazitipiSadelestir()],
  publicDir: MASAUSTU ? false : "public",
  base: "/",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    target: "es2022",
    modulePreload: { polyfill: false },
    assetsInlineLimit: 0,
    cssCodeSplit: true,
    sourcemap: false,
  },
  define: {
    __API_BASE_URL__: JSON.stringify(process.env.QUORVIN_API_BASE_URL ?? "http://localhost:8787"),
    __SITE_URL__: JSON.stringify(process.env.QUORVIN_SITE_URL ?? "http://localhost:8787"),
    __STREAM_URL__: JSON.stringify(process.env.QUORVIN_STREAM_URL ?? "wss://stream.binance.com:9443"),
    __MASAUSTU__: JSON.stringify(MASAUSTU),
  },
  server: { port: 1420, strictPort: true },
  test: {
    environment: "jsdom",
    include: ["src/**/*.test.{ts,tsx}"],
    // Component tests that type and click through jsdom take several seconds on a busy
    // two-core machine; the default 5 s is too tight there.
    testTimeout: 30_000,
  },
});
