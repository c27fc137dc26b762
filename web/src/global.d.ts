declare const __API_BASE_URL__: string;
declare const __SITE_URL__: string;
declare const __STREAM_URL__: string;
declare const __MASAUSTU__: boolean;
