import { defineConfig } from "vitest/config";

// Browser tests: Debian's Chromium driven by playwright-core against the browser build
// (dist-tarayici) and the sample service.
export default defineConfig({
  test: {
    environment: "node",
    include: ["e2e/**/*.e2e.ts"],
    globalSetup: ["e2e/genel-kurulum.ts"],
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
    // CI machines are small and shared: one more try, which the report still shows
    retry: process.env.CI ? 1 : 0,
  },
});
