import { afterEach, describe, expect, test } from "vitest";
import { cleanup, render } from "@testing-library/react";
import { degerAraligi, dogrusalOlcek, guzelAdimlar, yolMetni } from "./olcek";
import { Cizgi, Cubuklar, Grafik, Kivilcim, YuzdelikYelpazesi } from "./Grafik";

afterEach(cleanup);

describe("scales", () => {
  test("a linear map, with a flat range in the middle", () => {
    const x = dogrusalOlcek([0, 10], [0, 1000]);
    const y = dogrusalOlcek([-1, 1], [200, 0]);
    expect([x(0), x(2.5), x(10), y(-1), y(0), y(1)]).toEqual([0, 250, 1000, 200, 100, 0]);
    expect(dogrusalOlcek([5, 5], [0, 100])(123)).toBe(50);
  });

  test("the range skips what is not a finite number, widens by a share and may include zero", () => {
    expect(degerAraligi([[3, null, 5], [Number.NaN, 4]])).toEqual([3, 5]);
    expect(degerAraligi([[3, 5]], { pay: 0.5, sifir: true })).toEqual([-2.5, 7.5]);
    expect(degerAraligi([[undefined]])).toEqual([0, 1]);
  });

  test.each<[number, number, number, number[]]>([
    [0, 100, 5, [0, 20, 40, 60, 80, 100]],
    [0.93, 1.41, 4, [1, 1.2, 1.4]],
    [-37, 52, 4, [-25, 0, 25, 50]],
    [5, 5, 4, [5]],
  ])("round ticks over %d..%d", (min, max, adet, beklenen) => {
    expect(guzelAdimlar(min, max, adet)).toEqual(beklenen);
  });

  test("a missing value breaks the path", () => {
    expect(yolMetni([[0, 1], [1, 2], [2, null], [3, 4], [4, 5.555]])).toBe("M0 1L1 2M3 4L4 5.56");
  });
});

describe("pieces", () => {
  test("the frame stretches its view box and writes axis labels as page text", () => {
    const { container, getByRole } = render(
      <Grafik etiket="Getiri" xAlan={[0, 4]} yAlan={[0, 10]} yukseklik={132} yEksen={{ adimlar: [0, 5, 10], bicim: (v) => `%${v}` }}>
        <Cizgi noktalar={[[0, 0], [2, 5], [4, 10]]} kesikli />
        <Cubuklar veri={[{ x: 1, y: -5, ton: "neg" }, { x: 3, y: null }]} genislik={1} />
      </Grafik>,
    );
    const svg = getByRole("img", { name: "Getiri" });
    expect([svg.getAttribute("viewBox"), svg.getAttribute("preserveAspectRatio")]).toEqual(["0 0 1000 200", "none"]);
    expect((container.firstChild as HTMLElement).style.height).toBe("132px");
    expect(container.querySelector(".grf-cizgi")!.getAttribute("d")).toBe("M0 200L500 100L1000 0");
    expect(container.querySelector(".grf-cizgi")!.getAttribute("class")).toBe("grf-ton-accent grf-cizgi grf-kesikli");
    expect([...container.querySelectorAll(".grf-etiket-y")].map((e) => e.textContent)).toEqual(["%0", "%5", "%10"]);
    const cubuk = container.querySelectorAll("rect");
    expect(cubuk).toHaveLength(1);
    expect(["x", "width", "y", "height"].map((a) => cubuk[0].getAttribute(a))).toEqual(["125", "250", "200", "100"]);
  });

  test("a fan pairs its paths from the outside in, the odd middle one is the line", () => {
    const yol = (v: number) => [[0, v], [1, v]] as const;
    const { container } = render(
      <Grafik etiket="Yelpaze" xAlan={[0, 1]} yAlan={[0, 100]}>
        <YuzdelikYelpazesi yollar={[{ p: 50, noktalar: yol(50) }, { p: 95, noktalar: yol(95) }, { p: 5, noktalar: yol(5) }, { p: 25, noktalar: yol(25) }, { p: 75, noktalar: yol(75) }]} />
      </Grafik>,
    );
    const bantlar = [...container.querySelectorAll(".grf-bant")].map((b) => b.getAttribute("d"));
    expect(bantlar).toEqual(["M0 10L1000 10L1000 190L0 190Z", "M0 50L1000 50L1000 150L0 150Z"]);
    expect(container.querySelector(".grf-cizgi")!.getAttribute("d")).toBe("M0 100L1000 100");
  });

  test("a sparkline needs two values; a flat one lies at the bottom", () => {
    const { container, rerender, getByText } = render(<Kivilcim degerler={[3]} etiket="Trend" yetersiz={<p>Yetersiz</p>} />);
    getByText("Yetersiz");
    rerender(<Kivilcim degerler={[2, 2, 2]} etiket="Trend" />);
    expect(container.querySelector("path")!.getAttribute("d")).toBe("M0 38L50 38L100 38");
    rerender(<Kivilcim degerler={[0, null, 10]} etiket="Trend" />);
    expect(container.querySelector("path")!.getAttribute("d")).toBe("M0 38M100 2");
  });
});
