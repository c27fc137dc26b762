import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";

const login = vi.fn();
const oturumAyarla = vi.fn();
vi.mock("../../cekirdek/api/oturum", () => ({ login: (...a: unknown[]) => login(...a), oturumAyarla: (v: boolean) => oturumAyarla(v) }));

const { GirisFormu, hataMesaji, kayitAdresi } = await import("./GirisFormu");

beforeEach(() => {
  login.mockReset();
  oturumAyarla.mockReset();
});
afterEach(cleanup);

function doldur(kullanici: string, sifre: string) {
  fireEvent.change(screen.getByLabelText("Kullanıcı adı veya e-posta"), { target: { value: kullanici } });
  fireEvent.change(screen.getByLabelText("Şifre"), { target: { value: sifre } });
}
const form = () => document.querySelector("form")!;

describe("GirisFormu", () => {
  test("blank user name or empty password: local error, no request", () => {
    render(<GirisFormu onBasari={vi.fn()} />);
    expect(document.activeElement?.id).toBe("giris-kullanici");
    doldur("   ", "x");
    fireEvent.submit(form());
    expect(screen.getByRole("alert").textContent).toBe("Kullanıcı adı ve şifre gerekli.");
    doldur("demo", "");
    fireEvent.submit(form());
    expect(login).not.toHaveBeenCalled();
  });

  test("sends the trimmed name and the password as typed; two quick submits send one request", async () => {
    let coz!: () => void;
    login.mockReturnValue(new Promise<void>((c) => { coz = c; }));
    const onBasari = vi.fn();
    render(<GirisFormu onBasari={onBasari} />);
    doldur("  demo ", "  gizli  ");
    act(() => {
      form().requestSubmit();
      form().requestSubmit();
    });
    expect(login).toHaveBeenCalledTimes(1);
    expect(login).toHaveBeenCalledWith("demo", "  gizli  ");
    expect(screen.getByRole("button", { name: "Giriş yapılıyor…" })).toHaveProperty("disabled", true);
    expect(screen.getByLabelText("Şifre")).toHaveProperty("disabled", true);
    await act(async () => coz());
    expect(oturumAyarla).toHaveBeenCalledWith(true);
    expect(onBasari).toHaveBeenCalledOnce();
  });

  test("a failure shows its message as text, keeps the fields and frees the form", async () => {
    login.mockRejectedValue(new Error("<b>Kullanıcı adı veya şifre hatalı.</b>"));
    render(<GirisFormu onBasari={vi.fn()} />);
    doldur("demo", "yanlis");
    await act(async () => { fireEvent.submit(form()); });
    const kutu = screen.getByRole("alert");
    expect(kutu.textContent).toBe("<b>Kullanıcı adı veya şifre hatalı.</b>");
    expect(kutu.querySelector("b")).toBeNull();
    expect((screen.getByLabelText("Şifre") as HTMLInputElement).value).toBe("yanlis");
    expect(screen.getByRole("button", { name: "Giriş yap" })).toHaveProperty("disabled", false);
    expect(oturumAyarla).not.toHaveBeenCalled();
  });
});

test.each([
  [new Error("Sunucu hatası (500)"), "Sunucu hatası (500)"],
  ["metin hata", "metin hata"],
  [new Error(""), "Bir sorun oluştu"],
  [{ message: 5 }, "Bir sorun oluştu"],
  [undefined, "Bir sorun oluştu"],
])("hataMesaji(%j)", (h, beklenen) => {
  expect(hataMesaji(h)).toBe(beklenen);
});

test("the registration page is on the service's origin", () => {
  expect(kayitAdresi("https://api.ornek.com/v1/")).toBe("https://api.ornek.com/auth/register");
});
