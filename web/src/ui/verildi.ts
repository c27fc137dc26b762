/** A property counts as given when it is neither null nor undefined; "" counts. */
export function verildi<T>(deger: T | null | undefined): deger is T {
  return deger !== null && deger !== undefined;
}
