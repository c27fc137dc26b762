// Answer helpers shared by the routes.

/** Thrown by a handler to answer with a status and an `error` text. */
export class HttpHatasi extends Error {
  constructor(durum, mesaj) {
    super(mesaj);
    this.durum = durum;
  }
}

/** A body with a status other than 200. */
export class Yanit {
  constructor(durum, veri) {
    this.durum = durum;
    this.veri = veri;
  }
}

export const durumlu = (durum, veri) => new Yanit(durum, veri);
