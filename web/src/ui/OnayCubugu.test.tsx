import { afterEach, expect, test, vi } from "vitest";
import { cleanup, fireEvent, render } from "@testing-library/react";
import { OnayCubugu } from "./OnayCubugu";

afterEach(cleanup);

test("asks with the danger button and Vazgeç, each calling its own handler", () => {
  const onayla = vi.fn();
  const vazgec = vi.fn();
  const { getByRole } = render(
    <OnayCubugu etiket="Kaldırma onayı" metin="THYAO kaldırılsın mı?" onayEtiketi="Kaldır" calisiyor={false} onOnayla={onayla} onVazgec={vazgec} />,
  );
  const bar = getByRole("alertdialog", { name: "Kaldırma onayı" });
  expect(bar.textContent).toBe("THYAO kaldırılsın mı?KaldırVazgeç");
  fireEvent.click(getByRole("button", { name: "Vazgeç" }));
  fireEvent.click(getByRole("button", { name: "Kaldır" }));
  expect([vazgec.mock.calls.length, onayla.mock.calls.length]).toEqual([1, 1]);
  expect(getByRole("button", { name: "Kaldır" }).className).toBe("onay-dugme onay-dugme-tehlike");
});

test("while the request runs both buttons are disabled and the label says so; an error shows beside the question", () => {
  const onayla = vi.fn();
  const { getByRole, getByText, rerender, container } = render(
    <OnayCubugu metin="?" onayEtiketi="Sil" calisiyorEtiketi="Siliniyor…" calisiyor onOnayla={onayla} onVazgec={() => {}} />,
  );
  const dugmeler = container.querySelectorAll("button");
  expect([...dugmeler].map((d) => [d.textContent, d.disabled])).toEqual([["Siliniyor…", true], ["Vazgeç", true]]);
  fireEvent.click(dugmeler[0]);
  expect(onayla).not.toHaveBeenCalled();
  rerender(<OnayCubugu metin="?" onayEtiketi="Sil" calisiyor={false} hata="Silinemedi." onOnayla={onayla} onVazgec={() => {}} />);
  getByText("Silinemedi.");
  expect(getByRole("button", { name: "Sil" }).hasAttribute("disabled")).toBe(false);
});

test("a screen may put Vazgeç first", () => {
  const { container } = render(<OnayCubugu metin="?" onayEtiketi="Kaldır" calisiyor={false} vazgecOnce onOnayla={() => {}} onVazgec={() => {}} />);
  expect([...container.querySelectorAll("button")].map((d) => d.textContent)).toEqual(["Vazgeç", "Kaldır"]);
});
