import { afterEach, expect, test } from "vitest";
import { cleanup, render } from "@testing-library/react";
import { BultenBloklari } from "./BultenBloklari";
import { icerikBloklari } from "./icerik";

afterEach(cleanup);

const ZARARLI = [
  '<h2 onclick="window.__zarar=1">Başlık &amp; <SCRIPT>window.__zarar=2</SCRIPT>deneme</h2>',
  '<p>Birinci <a href="javascript:window.__zarar=3">bağ</a> <img src="http://127.0.0.1:9/iz.png" onerror="window.__zarar=4"></p>',
  '<P ONMOUSEOVER="window.__zarar=5">Büyük <B>kalın</B><bR/>alt</P>',
  "<blockquote>&lt;img src=x onerror=alert(1)&gt;</blockquote>",
  "<li>madde</li>",
  "<p>kapanmayan <strong>kalın",
].join("\n");

test("blocks render as fixed elements holding text only", () => {
  const { container } = render(<BultenBloklari bloklar={icerikBloklari(ZARARLI)} />);
  const kok = container.firstElementChild!;
  expect([...kok.children].map((e) => `${e.tagName}.${e.className}`)).toEqual([
    "H3.bt-b-baslik", "P.bt-b-paragraf", "P.bt-b-paragraf", "BLOCKQUOTE.bt-b-alinti", "P.bt-b-madde", "P.bt-b-paragraf",
  ]);
  const etiketler = new Set([...kok.querySelectorAll("*")].map((e) => e.tagName));
  expect([...etiketler].sort()).toEqual(["BLOCKQUOTE", "H3", "P", "SPAN", "STRONG"]);
  expect([...kok.querySelectorAll("*")].every((e) => [...e.attributes].every((a) => a.name === "class"))).toBe(true);
  expect(kok.querySelector("blockquote")!.textContent).toBe("<img src=x onerror=alert(1)>");
  expect(kok.querySelectorAll("strong.bt-kalin")).toHaveLength(2);
  expect(kok.textContent).not.toContain("__zarar");
});

test("a divider has no runs", () => {
  const { container } = render(<BultenBloklari bloklar={icerikBloklari("a\n\n---\n\nb")} />);
  expect([...container.firstElementChild!.children].map((e) => e.tagName)).toEqual(["P", "HR", "P"]);
});
