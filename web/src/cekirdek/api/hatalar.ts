export class ApiError extends Error {
  readonly status: number;
  readonly code?: string;
  constructor(message: string, status: number, code?: string) {
    super(message);
    this.name = "ApiError";
    this.status = status;
    this.code = code;
  }
}

export class AuthRequiredError extends ApiError {
  constructor() {
    super("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.", 401, "AUTH_REQUIRED");
  }
}

export const BAGLANTI_MESAJI = "İnternet bağlantınızı kontrol edin.";
export const ZAMAN_ASIMI_MESAJI = "İstek zaman aşımına uğradı.";

export class NetworkError extends Error {
  constructor(message: string = BAGLANTI_MESAJI) {
    super(message);
    this.name = "NetworkError";
  }
}
