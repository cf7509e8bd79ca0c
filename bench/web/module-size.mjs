// What the page's module consists of: the bytes of its code by the library each function
// comes from (by its name), and its data. The module must carry function names: link it
// with QUORVEL_WEB_NAMES=ON (scripts/web.sh --names does), which adds only a name section.
//
//   node bench/web/module-size.mjs MODULE.wasm [LIBRARY]
//
// (with a LIBRARY, as the first table names it: its largest functions).
import { readFileSync } from 'node:fs';

// The library of a function by its name: C++ names by their first namespace (a template
// of the C++ library instantiated for the game's types counts as the C++ library's), C
// names by their prefixes.
const namespaces = [['quorvel::', 'game'], ['engine::', 'engine'], ['nlohmann::', 'JSON'], [/icu_\d+::/, 'ICU'],
                    ['std::', 'C++ library'], ['__cxxabiv1::', 'C++ library'], ['OT::', 'HarfBuzz'], ['AAT::', 'HarfBuzz'],
                    ['CFF::', 'HarfBuzz'], ['graph::', 'HarfBuzz']];
const prefixes = [
  ['game', /^quorvel_/],
  ['ICU', /^(u[a-z]+_|utext|ucol|unum|udat|ures|uprv)|_72$/],
  ['HarfBuzz', /^_?hb_/],
  ['FreeType', /^(FT_|ft_|TT_|tt_|T1_|t1_|cff_|ps_|af_|pfr_|sfnt_|pcf_|bdf_|gray_|FTC_|Fnt_|fnt_|psh_|cid_|t42_|woff)/],
  ['libpng', /^png_/],
  ['zlib', /^(inflate|deflate|crc32|adler32|zcalloc|zcfree|_tr_|compress|uncompress|gz|longest_match|fill_window|build_tree|send_tree)/],
  ['Vorbis and Ogg', /^(_?vorbis|_?ogg|ov_|mdct|drft|_vp_|floor[01]|res[012]|mapping0|_book|_make_words|_float32|_ve_|dradf|dradb)/],
  ['SDL2_mixer', /^(Mix_|music_|MIX_|WAV_|OGG_)/],
  ['SDL2_ttf', /^TTF_/],
  ['SDL2_image', /^IMG_/],
  ['SDL2', /^(SDL_|Emscripten_|EMSCRIPTENAUDIO_|_SDL)/],
  ['OpenSSL', /^(EVP_|evp_|OSSL_|ossl_|CRYPTO_|BN_|bn_|RSA_|rsa_|EC_|ec_|ECDSA_|DH_|dh_|DSA_|dsa_|ASN1_|asn1_|X509|x509|PEM_|pem_|ERR_|err_|BIO_|bio_|OBJ_|obj_|RAND_|rand_|AES_|aes_|SHA|sha|HMAC|hmac|MD5|md5|OPENSSL_|openssl_|CONF_|conf_|PKCS|pkcs|lh_|OPENSSL_sk|sk_|ecp_|ecx_|x25519|ed25519|X25519|ED25519|ossl|cipher_|drbg|kdf_|KDF_|d2i_|i2d_|encoder_|decoder_|store_|property_)/],
];

function libraryOf(name) {
  let best = null, at = Infinity;
  for (const [space, library] of namespaces) {
    const index = typeof space === 'string' ? name.indexOf(space) : name.search(space);
    if (index >= 0 && index < at) [best, at] = [library, index];
  }
  if (best) return best;
  const found = prefixes.find(([, pattern]) => pattern.test(name));
  return found ? found[0] : name ? 'C library and other' : 'unnamed';
}

function leb(bytes, at) {
  let value = 0, shift = 0, byte;
  do {
    byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
  } while (byte & 0x80);
  return [value, at];
}

export function measure(bytes) {
  if (bytes.readUInt32LE(0) !== 0x6d736100) throw new Error('not a WebAssembly module');
  let at = 8, imported = 0;
  const bodies = [], names = new Map(), sections = {};
  let data = 0;
  while (at < bytes.length) {
    const id = bytes[at++];
    let size;
    [size, at] = leb(bytes, at);
    const end = at + size;
    if (id === 0) {
      let length, p;
      [length, p] = leb(bytes, at);
      const name = bytes.toString('utf8', p, p + length);
      p += length;
      sections[`custom ${name}`] = size;
      if (name === 'name') {
        while (p < end) {
          const sub = bytes[p++];
          let subSize;
          [subSize, p] = leb(bytes, p);
          const subEnd = p + subSize;
          if (sub === 1) {
            let count;
            [count, p] = leb(bytes, p);
            for (let i = 0; i < count; ++i) {
              let index, nameLength;
              [index, p] = leb(bytes, p);
              [nameLength, p] = leb(bytes, p);
              names.set(index, bytes.toString('utf8', p, p + nameLength));
              p += nameLength;
            }
          }
          p = subEnd;
        }
      }
    } else {
      sections[id] = size;
      if (id === 2) {
        let count, p;
        [count, p] = leb(bytes, at);
        for (let i = 0; i < count; ++i) {
          for (let s = 0; s < 2; ++s) { let n; [n, p] = leb(bytes, p); p += n; }
          const kind = bytes[p++];
          if (kind === 0) { imported++; [, p] = leb(bytes, p); }
          else if (kind === 1) { p++; const flags = bytes[p++]; [, p] = leb(bytes, p); if (flags & 1) [, p] = leb(bytes, p); }
          else if (kind === 2) { const flags = bytes[p++]; [, p] = leb(bytes, p); if (flags & 1) [, p] = leb(bytes, p); }
          else if (kind === 3) { p += 2; }
        }
      } else if (id === 10) {
        let count, p;
        [count, p] = leb(bytes, at);
        for (let i = 0; i < count; ++i) {
          let bodySize;
          [bodySize, p] = leb(bytes, p);
          bodies.push(bodySize);
          p += bodySize;
        }
      } else if (id === 11) {
        data += size;
      }
    }
    at = end;
  }
  const byLibrary = {}, functions = [];
  bodies.forEach((size, i) => {
    const name = names.get(imported + i) || '';
    const library = libraryOf(name);
    functions.push({ name, library, size });
    byLibrary[library] = (byLibrary[library] || 0) + size;
  });
  return { code: sections[10] || 0, data, byLibrary, functions, sections };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [file, largest] = process.argv.slice(2);
  if (!file) {
    console.error('usage: module-size.mjs MODULE.wasm [LIBRARY]   (LIBRARY: its largest functions)');
    process.exit(2);
  }
  const { code, data, byLibrary, functions } = measure(readFileSync(file));
  if (largest) {
    for (const f of functions.filter((f) => f.library === largest).sort((a, b) => b.size - a.size).slice(0, 40)) {
      console.log(`${String(f.size).padStart(8)}  ${f.name.slice(0, 150)}`);
    }
    process.exit(0);
  }
  const kb = (n) => `${(n / 1024).toFixed(0).padStart(7)} KiB`;
  console.log(`code ${kb(code)}   data ${kb(data)}`);
  for (const [library, size] of Object.entries(byLibrary).sort((a, b) => b[1] - a[1])) {
    console.log(`  ${library.padEnd(22)}${kb(size)}  ${((100 * size) / code).toFixed(1).padStart(5)} %`);
  }
}
